/*
 * Drives TIniFile against real files in a TestDirectory and compares the raw bytes afterwards, so
 * line ends, order and untouched lines count as much as the value read back. A read takes a
 * default, which comes back when the file, the section or the key is absent. Where a test looks at
 * the bytes or the directory listing, the ini object is already destroyed, by an inner block or as
 * a temporary, so the checks see its final state.
 */
#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

TEST(IniFile, NewFileHoldsJustTheSectionAndKey)
{
    TestDirectory dir("ini 日本");
    {
        TIniFile ini(dir.File("settings.ini"));
        ini.WriteString("FormatConfig", "SelectedFormat", "Format3");
        EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", "Default"), "Format3");
    }
    EXPECT_EQ(dir.Read("settings.ini"), "[FormatConfig]\r\nSelectedFormat=Format3\r\n");
    // The whole directory is listed, so a temporary file left behind by the write would fail here.
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});
}

TEST(IniFile, ReadsWithDefaultsAndKeepsOtherLinesOnWrite)
{
    TestDirectory dir;
    const std::string before =
        "[Window]\r\nLeft=10\r\n[FormatConfig]\r\nSelectedFormat=Format4\r\nNote=keep me\r\n[Tail]\r\nx=1\r\n";
    dir.Write("settings.ini", before);
    {
        TIniFile ini(dir.File("settings.ini"));
        EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", "Default"), "Format4");
        // Section and key names match whatever their case, while the value comes back as it is
        // written.
        EXPECT_EQ(ini.ReadString("formatconfig", "selectedformat", "Default"), "Format4");
        EXPECT_EQ(ini.ReadString("FormatConfig", "Missing", "Default"), "Default");
        EXPECT_EQ(ini.ReadString("Missing", "SelectedFormat", "Default"), "Default");
        ini.WriteString("FormatConfig", "SelectedFormat", "Format2");
    }
    std::string expected = before;
    // The 7 is the length of "Format4", so one digit is the only change allowed; Note, [Window]
    // and [Tail] must survive byte for byte.
    expected.replace(expected.find("Format4"), 7, "Format2");
    EXPECT_EQ(dir.Read("settings.ini"), expected);
}

TEST(IniFile, MissingFileReadsTheDefaultAndCreatesNothing)
{
    TestDirectory dir;
    {
        const TIniFile ini(dir.File("settings.ini"));
        EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", "Default"), "Default");
    }
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(IniFile, RefusedWriteRaisesIniFileException)
{
    TestDirectory dir;
    // The parent folder does not exist, so the write has nowhere to go. The constructor stands
    // outside EXPECT_THROW: it must accept such a path, and the error must come from WriteString.
    TIniFile ini(dir.File("no such dir") + "/settings.ini");
    EXPECT_THROW(ini.WriteString("FormatConfig", "SelectedFormat", "Format2"), EIniFileException);
}

// Bytes outside ASCII in a file without a byte-order mark are the system's
// ANSI code page to the profile functions: they pass through untouched. So do
// bytes after the UTF-8 mark that are not UTF-8 (8-bit text saved with the
// wrong mark): nothing converts the lines that stay, so the file is kept, not
// declined.
TEST(IniFile, BytesOutsideAsciiStayAsTheyAre)
{
    const std::string cases[] = {
        "; caf\xE9 \x82\xA0\r\n[Other]\r\nKey=\x93\xfa\x95\x74\r\n\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n",
        "\xEF\xBB\xBF; caf\xE9\r\n[Other]\r\nKey=\xFF\xC0\xED\xA0\x80\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n",
    };
    for (const std::string& before : cases) {
        SCOPED_TRACE(before);
        TestDirectory dir;
        dir.Write("settings.ini", before);
        TIniFile(dir.File("settings.ini")).WriteString("FormatConfig", "SelectedFormat", "Format5");
        std::string expected = before;
        expected.replace(expected.find("Format2"), 7, "Format5");
        EXPECT_EQ(dir.Read("settings.ini"), expected);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});
    }
}
