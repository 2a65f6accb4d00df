#include "core/Pick.h"
#include "core/Settings.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

using namespace std::literals;

namespace {

constexpr bool OnWindows = std::filesystem::path::preferred_separator == '\\';

struct SettingsCase {
    std::string_view name;
    std::string content;
    std::size_t row;          // the option the window opens with
    std::string_view keyRead; // another key of the file that must survive a pick, if any
    bool stored = true;       // whether the pick stores its option, or leaves every byte
    std::string_view written = {}; // the file's bytes after the pick, where a case names them
};

// ASCII text as UTF-16 of either byte order, with its mark.
std::string Utf16(std::string_view ascii, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : ascii)
        bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
}

std::vector<SettingsCase> Cases()
{
    const std::string key = "[FormatConfig]\r\nSelectedFormat=Format4\r\n";
    std::string manySections;
    for (int i = 0; i < 5000; ++i)
        manySections += "[Section" + std::to_string(i) + "]\r\nkey=value" + std::to_string(i) + "\r\n";
    return {
        {"garbage", "\x01\x02\xff\xfe\x80garbage]]==\x7f", 0, ""},
        {"nul bytes", "[FormatConfig]\r\nSelectedFormat=Format4\r\n\0\0\0rest\r\n"s, 3, ""},
        {"huge line", "[Other]\r\nbig=" + std::string(1 << 20, 'x') + "\r\n" + key, 3, ""},
        // The profile functions read UTF-16 files; the portable side reads
        // UTF-8 only and leaves UTF-16 as it is.
        {"utf-16le", Utf16(key, false), OnWindows ? 3u : 0u, "", OnWindows},
        {"utf-16be", Utf16(key, true), OnWindows ? 3u : 0u, "", OnWindows},
        // Bytes that are not UTF-16 are not rewritten on either side.
        {"utf-16le cut off mid-unit", Utf16(key, false) + "\x0A", OnWindows ? 3u : 0u, "", false},
        {"utf-16be with half a surrogate pair", Utf16(key + ";", true) + "\xD8\x34", OnWindows ? 3u : 0u, "", false},
        {"utf-8 bom", "\xEF\xBB\xBF" + key, 3, ""},
        {"no line end", "[FormatConfig]\r\nSelectedFormat=Format4", 3, ""},
        {"lf only", "[A]\nOther=keep\n[FormatConfig]\nSelectedFormat=Format4\n", 3, "keep"},
        {"cr only", "[A]\rOther=keep\r[FormatConfig]\rSelectedFormat=Format4\r", 3, "keep"},
        {"cr only, the key added", "[A]\rOther=keep\r", 0, "keep", true,
         "[A]\rOther=keep\r[FormatConfig]\rSelectedFormat=Format2\r"},
        {"twice", key + "SelectedFormat=Format5\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n", 3, "", true,
         "[FormatConfig]\r\nSelectedFormat=Format2\r\nSelectedFormat=Format5\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"twice, the key in the second only", "[FormatConfig]\r\nOther=1\r\n[B]\r\n" + key, 0, "", true,
         "[FormatConfig]\r\nOther=1\r\nSelectedFormat=Format2\r\n[B]\r\n[FormatConfig]\r\nSelectedFormat=Format4\r\n"},
        {"blanks", "[A]\r\n  Other  =  keep  \r\n\r\n[ FormatConfig ]\r\n  SelectedFormat =  Format4  \r\n", 3, "keep"},
        {"quoted", "[A]\r\nOther=\"keep\"\r\n[FormatConfig]\r\nSelectedFormat=\"Format4\"\r\n", 3, "keep"},
        {"upper case names", "[A]\r\nOTHER=keep\r\n[FORMATCONFIG]\r\nSELECTEDFORMAT=Format4\r\n", 3, "keep"},
        {"wrong case value", "[FormatConfig]\r\nSelectedFormat=format4\r\n", 0, ""},
        {"many sections", manySections + key, 3, ""},
        // Read as the profile functions read them.
        {"ctrl-z after the value, as copy /a ends a file", "[A]\r\nOther=keep\x1A\r\n[FormatConfig]\r\nSelectedFormat=Format4\x1A",
         3, "keep", true, "[A]\r\nOther=keep\x1A\r\n[FormatConfig]\r\nSelectedFormat=Format2"},
        {"nul and line end", "[FormatConfig]\r\nSelectedFormat=Format4\0\r\n"s, 3, "", true,
         "[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"header without its bracket", "[FormatConfig\r\nSelectedFormat=Format4\r\n", 0, "", true,
         "[FormatConfig\r\nSelectedFormat=Format4\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"header with two brackets", "[FormatConfig]]\r\nSelectedFormat=Format4\r\n", 0, "", true,
         "[FormatConfig]]\r\nSelectedFormat=Format4\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"key line without '=' first", "[FormatConfig]\r\nSelectedFormat\r\nSelectedFormat=Format4\r\n", 0, "", true,
         "[FormatConfig]\r\nSelectedFormat=Format2\r\nSelectedFormat=Format4\r\n"},
        {"empty", "", 0, ""},
    };
}

}

// Whatever the file holds, the window opens with the option the rules give,
// a pick still writes the date and stores the option, and other keys survive;
// a file that cannot take the option without a change elsewhere keeps every
// byte, and the pick goes on without a word.
TEST(SettingsFiles, EveryFileStillAllowsAPick)
{
    for (const SettingsCase& c : Cases()) {
        SCOPED_TRACE(std::string(c.name));
        TestDirectory dir;
        dir.Write("settings.ini", c.content);
        EXPECT_EQ(ReadStoredOption(dir.Path()), c.row);

        const PickOutcome outcome = RunPick({.ReportedDate = EncodeDate(2026, 10, 6),
                                             .Checked = {false, true, false, false, false},
                                             .ExecutableDirectory = dir.Path(),
                                             .Today = EncodeDate(2026, 12, 15),
                                             .Separator = "/"});
        EXPECT_TRUE(outcome.Terminate) << outcome.Message;
        EXPECT_EQ(dir.Read("pickeddate.txt"), "20261006");
        if (c.stored) {
            EXPECT_EQ(ReadStoredOption(dir.Path()), 1u);
            if (!c.written.empty()) {
                EXPECT_EQ(dir.Read("settings.ini"), c.written);
            }
        } else {
            EXPECT_EQ(dir.Read("settings.ini"), c.content);
            EXPECT_EQ(ReadStoredOption(dir.Path()), c.row);
        }
        if (!c.keyRead.empty()) {
            EXPECT_EQ(TIniFile(SettingsPath(dir.Path())).ReadString("A", "Other", ""), c.keyRead);
        }
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pickeddate.txt", "settings.ini"}));
    }
}
