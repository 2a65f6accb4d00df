#include "platform/IniText.h"

#include <gtest/gtest.h>

TEST(IniText, FindsValuesAsTheProfileFunctionsDo)
{
    const std::string_view text =
        "; comment\r\n"
        "[Other]\r\n"
        "SelectedFormat=Wrong\r\n"
        "  [ formatconfig ]  \r\n"
        "Unrelated = 1\r\n"
        "  SELECTEDFORMAT  =   Format4  \r\n"
        "SelectedFormat=Later\r\n"
        "[Quoted]\r\n"
        "a=\"Format2\"\r\n"
        "b='Format3'\r\n"
        "c=\"half\r\n"
        "d=\"\"\r\n"
        "empty=\r\n";
    EXPECT_EQ(FindIniValue(text, "FormatConfig", "SelectedFormat"), "Format4");
    EXPECT_EQ(FindIniValue(text, "Quoted", "a"), "Format2");
    EXPECT_EQ(FindIniValue(text, "Quoted", "b"), "Format3");
    EXPECT_EQ(FindIniValue(text, "Quoted", "c"), "\"half");
    EXPECT_EQ(FindIniValue(text, "Quoted", "d"), "");
    EXPECT_EQ(FindIniValue(text, "Quoted", "empty"), "");
    EXPECT_EQ(FindIniValue(text, "Quoted", "missing"), std::nullopt);
    EXPECT_EQ(FindIniValue(text, "Missing", "a"), std::nullopt);
    EXPECT_EQ(FindIniValue("", "FormatConfig", "SelectedFormat"), std::nullopt);
    EXPECT_EQ(FindIniValue("[FormatConfig]\nSelectedFormat=Format5", "FormatConfig", "SelectedFormat"), "Format5");
    EXPECT_EQ(FindIniValue("[FormatConfig]\rSelectedFormat=Format5\r", "FormatConfig", "SelectedFormat"), "Format5");
}

TEST(IniText, SetChangesOnlyTheKeysLine)
{
    using namespace std::literals;
    struct Case {
        std::string_view before, after;
    };
    const Case cases[] = {
        {"", "[FormatConfig]\r\nSelectedFormat=Format3\r\n"},
        {"[FormatConfig]\r\nSelectedFormat=Default\r\n", "[FormatConfig]\r\nSelectedFormat=Format3\r\n"},
        {"[A]\nx = 1 \n[formatconfig]\n  selectedformat = Format2  ; note\n[B]\ny=2\n",
         "[A]\nx = 1 \n[formatconfig]\nSelectedFormat=Format3\n[B]\ny=2\n"},
        {"[FormatConfig]\r\nOther=1\r\n\r\n[B]\r\n", "[FormatConfig]\r\nOther=1\r\nSelectedFormat=Format3\r\n\r\n[B]\r\n"},
        {"[FormatConfig]\rOther=1\r", "[FormatConfig]\rOther=1\rSelectedFormat=Format3\r"},
        {"[FormatConfig]", "[FormatConfig]\r\nSelectedFormat=Format3\r\n"},
        {"[A]\nx=1", "[A]\nx=1\n[FormatConfig]\nSelectedFormat=Format3\n"},
        {"\xEF\xBB\xBF[FormatConfig]\r\nSelectedFormat=Format4\r\n", "\xEF\xBB\xBF[FormatConfig]\r\nSelectedFormat=Format3\r\n"},
        {"junk\0bytes\r\n"sv, "junk\0bytes\r\n[FormatConfig]\r\nSelectedFormat=Format3\r\n"sv},
    };
    for (const Case& c : cases) {
        const std::string after = SetIniValue(c.before, "FormatConfig", "SelectedFormat", "Format3");
        EXPECT_EQ(after, c.after) << c.before;
        EXPECT_EQ(FindIniValue(after, "FormatConfig", "SelectedFormat"), "Format3");
    }
}
