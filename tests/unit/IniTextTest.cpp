#include "platform/IniText.h"

#include <gtest/gtest.h>

#include <span>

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

namespace {

using namespace std::literals;

// The lead bytes of code page 932, where 0x83 0x5D is one letter (ゾ) whose
// second byte is ']'.
IniLeadBytes ShiftJisLeadBytes()
{
    IniLeadBytes lead;
    for (unsigned byte = 0x81; byte <= 0xFC; ++byte)
        lead[byte] = byte <= 0x9F || byte >= 0xE0;
    return lead;
}

constexpr std::string_view Header = "[FormatConfig]\r\n";
constexpr std::string_view Key = "SelectedFormat=Format4\r\n";

std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines)
        text += line;
    return text;
}

struct ReadCase {
    std::string_view name;
    std::string text;
    std::optional<std::string> value;
    bool shiftJis = false;
    std::string_view section = "FormatConfig";
    std::string_view ident = "SelectedFormat";
};

void ExpectReads(std::span<const ReadCase> cases)
{
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        EXPECT_EQ(FindIniValue(c.text, c.section, c.ident, c.shiftJis ? ShiftJisLeadBytes() : IniLeadBytes()), c.value);
    }
}

}

// What the system's profile functions read under Wine, a case each.
TEST(IniText, ReadsAsTheProfileFunctionsRead)
{
    const ReadCase cases[] = {
        // Ctrl-Z, VT and FF are blanks as space and tab are; no other control character is.
        {"ctrl-z after the value, as copy /a ends a file", Lines({Header, "SelectedFormat=Format4\x1A"}), "Format4"},
        {"ctrl-z before a line end", Lines({Header, "SelectedFormat=Format4\x1A\x1A\r\n"}), "Format4"},
        {"blanks around the name and the value", Lines({Header, "\v\f\x1ASelectedFormat\x1A\t\v=\f\x1A Format4\v\f\r\n"}), "Format4"},
        {"blanks around the header and its name", Lines({"\x1A\v[\f\x1A FormatConfig\v\t]\f\r\n", Key}), "Format4"},
        {"ctrl-z inside quotes", Lines({Header, "SelectedFormat=\"Format4\x1A\"\x1A\r\n"}), "Format4\x1A"},
        // A NUL ends the value, after the blanks at the line's end are gone.
        {"nul and line end", Lines({Header, "SelectedFormat=Format4\0\r\n"sv}), "Format4"},
        {"nul and more", Lines({Header, "SelectedFormat=Format4\0\x01junk \r\n"sv}), "Format4"},
        {"blanks before the nul stay", Lines({Header, "SelectedFormat=Format4 \0 \r\n"sv}), "Format4 "},
        {"quotes before the nul", Lines({Header, "SelectedFormat=\"Format4\"\0x\r\n"sv}), "Format4"},
        {"a quote after the nul", Lines({Header, "SelectedFormat=\"Format4\0\"\r\n"sv}), "\"Format4"},
        {"nul first", Lines({Header, "SelectedFormat=\0Format4\r\n"sv}), ""},
        {"nul in the name", Lines({Header, "SelectedFormat\0x=Format2\r\n"sv, Key}), "Format2"},
        {"nul in the header", Lines({"[FormatConfig\0x]\r\n"sv, Key}), "Format4"},
        // A header's name runs to its last ']'; without one it is a key line.
        {"header without its bracket", Lines({"[FormatConfig\r\n", Key}), std::nullopt},
        {"header without its bracket ends no section", Lines({Header, "[Other\r\n", Key}), "Format4"},
        {"header with two brackets", Lines({"[FormatConfig]]\r\n", Key}), std::nullopt},
        {"header with two brackets, by its name", Lines({"[FormatConfig]]\r\n", Key}), "Format4", false, "FormatConfig]"},
        {"header with a bracket inside", Lines({"[Format]Config]\r\n", Key}), "Format4", false, "Format]Config"},
        {"header with a blank and a bracket", Lines({"[FormatConfig] ]\r\n", Key}), "Format4", false, "FormatConfig]"},
        // A key line without '=' is a key without a value, which reads as none.
        {"key line without its value first", Lines({Header, "SelectedFormat\r\n", Key}), std::nullopt},
        {"key line without its value, with blanks", Lines({Header, "selectedformat\x1A \r\n", Key}), std::nullopt},
        // In code page 932 a lead byte takes the byte after it, whatever it is.
        {"second byte ']' ends no header", Lines({Header, "[\x83]\r\n", Key}), "Format4", true},
        {"second byte ']' in a name", "[\x83]]\r\nk=v\r\n", "v", true, "\x83]", "k"},
        {"second byte '=' is no separator", "[A]\r\nk\x81=v=w\r\n", "w", true, "A", "k\x81=v"},
        {"second byte '=' splits no key", "[A]\r\nk\x81=v=w\r\n", std::nullopt, true, "A", "k\x81"},
        {"second byte LF ends no line", "[FormatConfig]\nx=\x81\nSelectedFormat=Format4\n", std::nullopt, true},
        {"second byte quote", Lines({Header, "SelectedFormat=\"Format4\x81\"\r\n"}), "\"Format4\x81\"", true},
        {"second byte space", Lines({Header, "SelectedFormat=Format4\x81 \r\n"}), "Format4\x81 ", true},
        {"second bytes are not letters to fold", "[A]\r\n\x83\x61=v\r\n", std::nullopt, true, "A", "\x83\x41"},
    };
    ExpectReads(cases);
}

// Where the rules above stop: what the profile functions keep as they find it.
TEST(IniText, KeepsWhatTheProfileFunctionsKeep)
{
    const ReadCase cases[] = {
        {"other control characters stay", Lines({Header, "SelectedFormat=Format4\x01\x0E\x1B\x1F\x7F\r\n"}), "Format4\x01\x0E\x1B\x1F\x7F"},
        {"a control character is no blank before a name", Lines({Header, "\x1BSelectedFormat=Format4\r\n"}), std::nullopt},
        {"blank before a nul in the name", Lines({Header, "SelectedFormat \0=Format2\r\n"sv, Key}), "Format4"},
        {"blank before a nul in the header", Lines({"[FormatConfig \0]\r\n"sv, Key}), std::nullopt},
        {"text after the header", Lines({"[FormatConfig]=x\r\n", Key}), "Format4"},
        {"another key line without a value", Lines({Header, "Other\r\n", Key}), "Format4"},
        {"second byte ']' is not the last bracket", Lines({"[FormatConfig]\x83]\r\n", Key}), "Format4", true},
        {"second byte CR, then LF", Lines({Header, "x=\x81\r\n", Key}), "Format4", true},
        {"second byte nul", Lines({Header, "SelectedFormat=Format4\x81\0\r\n"sv}), "Format4\x81\0"s, true},
    };
    ExpectReads(cases);
}

// A write through such a file leaves one that both readings read alike,
// and changes only the key's line.
TEST(IniText, SetsAsTheProfileFunctionsRead)
{
    struct Case {
        std::string_view name;
        std::string before, after;
        bool shiftJis = false;
    };
    const std::string added = "[FormatConfig]\r\nSelectedFormat=Format3\r\n";
    const Case cases[] = {
        {"header without its bracket", Lines({"[FormatConfig\r\n", Key}), Lines({"[FormatConfig\r\n", Key, added})},
        {"header with two brackets", Lines({"[FormatConfig]]\r\n", Key}), Lines({"[FormatConfig]]\r\n", Key, added})},
        {"key line without its value first", Lines({Header, "SelectedFormat\r\n", Key}),
         Lines({Header, "SelectedFormat=Format3\r\n", Key})},
        {"second byte ']' ends no header", Lines({Header, "[\x83]\r\n", Key}),
         Lines({Header, "[\x83]\r\n", "SelectedFormat=Format3\r\n"}), true},
        {"second byte LF ends no line", "[FormatConfig]\nx=\x81\nSelectedFormat=Format4\n",
         "[FormatConfig]\nx=\x81\nSelectedFormat=Format4\nSelectedFormat=Format3\n", true},
        {"second byte LF at the end", "[A]\nx=\x81\n", "[A]\nx=\x81\n\n[FormatConfig]\nSelectedFormat=Format3\n", true},
        {"lead byte at the end, in the section", "[FormatConfig]\nx=\x81",
         "[FormatConfig]\nx=\x81\n\nSelectedFormat=Format3\n", true},
        {"lead byte at the end, a section added", "[A]\rx=\x81", "[A]\rx=\x81\r\r[FormatConfig]\rSelectedFormat=Format3\r", true},
        {"lead byte at the end, before a CRLF", "[A]\r\nx=\x81", "[A]\r\nx=\x81\r\n" + added, true},
        {"the first line break is the first one read", "x=\x81\ny=1\r\n", "x=\x81\ny=1\r\n" + added, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const IniLeadBytes lead = c.shiftJis ? ShiftJisLeadBytes() : IniLeadBytes();
        const std::string after = SetIniValue(c.before, "FormatConfig", "SelectedFormat", "Format3", lead);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(FindIniValue(after, "FormatConfig", "SelectedFormat", lead), "Format3");
    }
}
