#include "platform/IniFile.h"
#include "platform/win32/Unicode.h"

#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

namespace {

std::string Utf16Le(std::string_view utf8)
{
    const std::wstring wide = WideFromUtf8(utf8);
    return "\xFF\xFE" + std::string(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
}

}

// A UTF-16LE file, as an editor may save it, stays UTF-16LE with its mark,
// and everything but the one line is kept as it was.
TEST(IniEncoding, Utf16FileStaysUtf16)
{
    const std::pair<std::string, std::string> cases[] = {
        {"; 設定 ü\r\n[Other]\r\nKey=値 𝄞\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n",
         "; 設定 ü\r\n[Other]\r\nKey=値 𝄞\r\n[FormatConfig]\r\nSelectedFormat=Format5\r\n"},
        {"[Other]\r\nKey=値\r\n", "[Other]\r\nKey=値\r\n[FormatConfig]\r\nSelectedFormat=Format5\r\n"},
    };
    for (const auto& [before, after] : cases) {
        TestDirectory dir;
        dir.Write("settings.ini", Utf16Le(before));
        TIniFile ini(dir.File("settings.ini"));
        EXPECT_EQ(ini.ReadString("Other", "Key", ""), before.find("𝄞") != std::string::npos ? "値 𝄞" : "値");
        ini.WriteString("FormatConfig", "SelectedFormat", "Format5");
        EXPECT_EQ(dir.Read("settings.ini"), Utf16Le(after)) << before;
        EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", ""), "Format5");
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});
    }
}
