#include "platform/IniFile.h"

#include "platform/Exceptions.h"
#include "platform/win32/Unicode.h"

#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

enum class ByteOrder { LittleEndian, BigEndian };

// Code units as a file holds them, after the byte order's mark: the
// machine's own order is little-endian.
std::string Utf16Units(std::wstring_view units, ByteOrder order)
{
    std::string bytes = "\xFF\xFE" + std::string(reinterpret_cast<const char*>(units.data()), units.size() * 2);
    if (order == ByteOrder::BigEndian) {
        for (std::size_t i = 0; i < bytes.size(); i += 2)
            std::swap(bytes[i], bytes[i + 1]);
    }
    return bytes;
}

std::string Utf16(std::string_view utf8, ByteOrder order)
{
    return Utf16Units(WideFromUtf8(utf8), order);
}

constexpr ByteOrder ByteOrders[] = {ByteOrder::LittleEndian, ByteOrder::BigEndian};

}

// A UTF-16 file of either byte order, as an editor may save it, stays so
// with its mark, and everything but the one line is kept as it was.
TEST(IniEncoding, Utf16FileStaysUtf16)
{
    const std::pair<std::string, std::string> cases[] = {
        {"; 設定 ü\r\n[Other]\r\nKey=値 𝄞\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n",
         "; 設定 ü\r\n[Other]\r\nKey=値 𝄞\r\n[FormatConfig]\r\nSelectedFormat=Format5\r\n"},
        {"[Other]\r\nKey=値\r\n", "[Other]\r\nKey=値\r\n[FormatConfig]\r\nSelectedFormat=Format5\r\n"},
        {"", "[FormatConfig]\r\nSelectedFormat=Format5\r\n"},
    };
    for (const ByteOrder order : ByteOrders) {
        for (const auto& [before, after] : cases) {
            SCOPED_TRACE((order == ByteOrder::BigEndian ? "big-endian: " : "little-endian: ") + before);
            TestDirectory dir;
            dir.Write("settings.ini", Utf16(before, order));
            TIniFile ini(dir.File("settings.ini"));
            const std::string other = before.find("𝄞") != std::string::npos ? "値 𝄞" : before.empty() ? "" : "値";
            EXPECT_EQ(ini.ReadString("Other", "Key", ""), other);
            ini.WriteString("FormatConfig", "SelectedFormat", "Format5");
            EXPECT_EQ(dir.Read("settings.ini"), Utf16(after, order));
            EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", ""), "Format5");
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});
        }
    }
}

// UTF-16 cut off mid-unit or holding half a surrogate pair has no text that
// gives its bytes back: the store declines and leaves every byte, and the
// reader still reads what can be read.
TEST(IniEncoding, FileThatCannotBeKeptIsNotWritten)
{
    const std::wstring key = L"[FormatConfig]\r\nSelectedFormat=Format2\r\n";
    const std::pair<std::string_view, std::wstring> damaged[] = {
        {"odd last byte", key},
        {"lone high surrogate at the end", key + L"; \xD834"},
        {"lone high surrogate before a line break", key + L"; \xD834\r\n"},
        {"lone low surrogate", L"; \xDD1E x\r\n" + key},
        {"pair in the wrong order", L"; \xDD1E\xD834\r\n" + key},
        {"high surrogate followed by another", key + L"; \xD834\xD834\xDD1E\r\n"},
    };
    for (const ByteOrder order : ByteOrders) {
        for (const auto& [name, units] : damaged) {
            SCOPED_TRACE(std::string(order == ByteOrder::BigEndian ? "big-endian: " : "little-endian: ") +
                         std::string(name));
            std::string bytes = Utf16Units(units, order);
            if (name == "odd last byte")
                bytes += 'A';
            TestDirectory dir;
            dir.Write("settings.ini", bytes);
            TIniFile ini(dir.File("settings.ini"));
            EXPECT_EQ(ini.ReadString("FormatConfig", "SelectedFormat", ""), "Format2");
            EXPECT_THROW(ini.WriteString("FormatConfig", "SelectedFormat", "Format5"), EIniFileException);
            EXPECT_EQ(dir.Read("settings.ini"), bytes);
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});
        }
    }
}
