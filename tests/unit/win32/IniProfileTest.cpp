// The settings file read by the system's own profile functions beside ours:
// the two must agree on every row, before a pick and after it.
#include "platform/IniFile.h"
#include "platform/win32/Unicode.h"

#include "tests/unit/TestDirectory.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>

using namespace std::literals;

namespace {

// The system keeps a file it has read; the flush makes it read this one anew.
std::string SystemRead(const std::string& path)
{
    const std::wstring file = WideFromUtf8(path);
    WritePrivateProfileStringW(nullptr, nullptr, nullptr, file.c_str());
    std::wstring value(64, L'\0');
    for (;;) {
        const DWORD length = GetPrivateProfileStringW(L"FormatConfig", L"SelectedFormat", L"Default", value.data(),
                                                      static_cast<DWORD>(value.size()), file.c_str());
        // A value that does not fit comes back cut, one short of the buffer.
        if (length + 1 < value.size()) {
            value.resize(length);
            return Utf8FromWide(value);
        }
        value.resize(value.size() * 2);
    }
}

struct ProfileCase {
    std::string_view name;
    std::string bytes;
    std::string read;              // the value both read, UTF-8
    std::string_view written = {}; // the file after a pick of Format2, where a row names it
    bool readIsStart = false;      // read is where the value starts, for a value that depends on the code page
};

void ExpectBothReadings(std::span<const ProfileCase> cases, bool checkExpected)
{
    for (const ProfileCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        TestDirectory dir;
        dir.Write("settings.ini", c.bytes);
        TIniFile ini(dir.File("settings.ini"));
        const std::string system = SystemRead(ini.FileName());
        EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", "Default"), system);
        if (checkExpected) {
            EXPECT_EQ(c.readIsStart ? system.substr(0, c.read.size()) : system, c.read);
        }

        ini.WriteString("FormatConfig", "SelectedFormat", "Format2");
        EXPECT_EQ(SystemRead(ini.FileName()), "Format2");
        EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", "Default"), "Format2");
        if (checkExpected && !c.written.empty()) {
            EXPECT_EQ(dir.Read("settings.ini"), c.written);
        }
    }
}

}

TEST(IniProfile, ReadAndPickAsTheSystemReads)
{
    const ProfileCase cases[] = {
        {"ctrl-z, as copy /a ends a file", "[FormatConfig]\r\nSelectedFormat=Format4\x1A", "Format4",
         "[FormatConfig]\r\nSelectedFormat=Format2"},
        {"vt, ff and ctrl-z around the value", "[FormatConfig]\r\nSelectedFormat=\v\x1A Format4\v\f\x1A\r\n", "Format4"},
        {"nul and line end", "[FormatConfig]\r\nSelectedFormat=Format4\0\r\n"s, "Format4",
         "[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"blank before the nul", "[FormatConfig]\r\nSelectedFormat=Format4 \0\x1A\r\n"s, "Format4 "},
        {"nul in the name", "[FormatConfig]\r\nSelectedFormat\0x=Format4\r\n"s, "Format4"},
        {"header without its bracket", "[FormatConfig\r\nSelectedFormat=Format4\r\n", "Default",
         "[FormatConfig\r\nSelectedFormat=Format4\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"header with two brackets", "[FormatConfig]]\r\nSelectedFormat=Format4\r\n", "Default",
         "[FormatConfig]]\r\nSelectedFormat=Format4\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"a header without its bracket ends no section", "[FormatConfig]\r\n[Other\r\nSelectedFormat=Format4\r\n",
         "Format4", "[FormatConfig]\r\n[Other\r\nSelectedFormat=Format2\r\n"},
        {"key line without '=' first", "[FormatConfig]\r\nSelectedFormat\r\nSelectedFormat=Format4\r\n", "Default",
         "[FormatConfig]\r\nSelectedFormat=Format2\r\nSelectedFormat=Format4\r\n"},
    };
    ExpectBothReadings(cases, true);
}

// The run names the code page it expects in MORVELLA_TEST_ANSI_CODE_PAGE (an
// entry per double-byte code page); in any other the rows still have both
// readings agree. 0x81 is a lead byte in 932, 936, 949 and 950 alike.
TEST(IniCodePage, DoubleByteFileReadAndPickedAsTheSystemReads)
{
    if (const char* expected = std::getenv("MORVELLA_TEST_ANSI_CODE_PAGE")) {
        ASSERT_EQ(GetACP(), std::strtoul(expected, nullptr, 10));
    }
    const ProfileCase cases[] = {
        {"second byte ']' ends no header", "[FormatConfig]\r\n[\x81]\r\nSelectedFormat=Format4\r\n", "Format4",
         "[FormatConfig]\r\n[\x81]\r\nSelectedFormat=Format2\r\n"},
        {"second byte LF ends no line", "[FormatConfig]\nx=\x81\nSelectedFormat=Format4\n", "Default",
         "[FormatConfig]\nx=\x81\nSelectedFormat=Format4\nSelectedFormat=Format2\n"},
        {"second byte LF at the end", "[A]\nx=\x81\n", "Default",
         "[A]\nx=\x81\n\n[FormatConfig]\nSelectedFormat=Format2\n"},
        {"lead byte at the end", "[FormatConfig]\nx=\x81", "Default",
         "[FormatConfig]\nx=\x81\n\nSelectedFormat=Format2\n"},
        {"lead byte at the end, before a CRLF", "[A]\r\nx=\x81", "Default",
         "[A]\r\nx=\x81\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n"},
        {"second byte quote", "[FormatConfig]\r\nSelectedFormat=\"Format4\x81\"\r\n", "\"Format4", {}, true},
    };
    ExpectBothReadings(cases, IsDBCSLeadByteEx(CP_ACP, 0x81) != FALSE);
}
