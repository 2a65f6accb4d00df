#include "platform/win32/Unicode.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The system's own UTF-8, for text that is valid.
std::string SystemUtf8(const std::wstring& wide)
{
    const int size = static_cast<int>(wide.size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0,
                                                                   nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

}

// Names NTFS allows: every UTF-16 sequence, unpaired surrogates included,
// comes back from its UTF-8 form unchanged.
TEST(Unicode, EveryWindowsNameSurvivesTheRoundTrip)
{
    const std::wstring names[] = {
        L"",
        L"C:\\Users\\x\\Morvella \u00fc\u65e5\u672c\\settings.ini",
        L"C:\\a\xD800\\pickeddate.txt", // lone high surrogate
        L"C:\\a\xDC00\\pickeddate.txt", // lone low surrogate
        L"\xDBFF",
        L"\xDFFF",
        L"\xDC00\xD800",                // a low before a high: two lone ones
        L"\xD834\xD834\xDD1E",          // a high, then a whole pair
        L"\xD834\xDD1E\xDD1E",          // a whole pair, then a low
        L"\xD83D\xDE00 \x0001 \x007F \x0080 \x07FF \x0800 \xFFFF \xFFFD",
    };
    for (const std::wstring& name : names) {
        const std::string utf8 = Utf8FromWide(name);
        EXPECT_EQ(WideFromUtf8(utf8), name) << testing::PrintToString(utf8);
    }
}

// A lone surrogate takes the three bytes of its code unit (WTF-8); valid text
// is the UTF-8 the system makes of it, both ways.
TEST(Unicode, ValidTextIsPlainUtf8AndALoneSurrogateItsThreeBytes)
{
    const std::wstring valid = L"yyyy/mm/dd \u00e9 \u65e5\u672c \xD83D\xDE00 \xFFFF";
    EXPECT_EQ(Utf8FromWide(valid), SystemUtf8(valid));
    EXPECT_EQ(WideFromUtf8(SystemUtf8(valid)), valid);
    EXPECT_EQ(Utf8FromWide(L"a\xD800z"), "a\xED\xA0\x80z");
    EXPECT_EQ(Utf8FromWide(L"a\xDFFFz"), "a\xED\xBF\xBFz");
    EXPECT_EQ(WideFromUtf8("\xED\xA0\x80"), std::wstring(L"\xD800"));
}

// Bytes that spell nothing (a stray continuation, an overlong form, a cut-off
// sequence, beyond U+10FFFF) become U+FFFD each and take nothing valid with them.
TEST(Unicode, BytesThatSpellNothingBecomeReplacementCharacters)
{
    EXPECT_EQ(WideFromUtf8("a\x80z"), L"a\xFFFDz");
    EXPECT_EQ(WideFromUtf8("a\xC0\xAFz"), L"a\xFFFD\xFFFDz");
    EXPECT_EQ(WideFromUtf8("a\xE6\x97"), L"a\xFFFD\xFFFD");
    EXPECT_EQ(WideFromUtf8("\xF4\x90\x80\x80!"), L"\xFFFD\xFFFD\xFFFD\xFFFD!");
    EXPECT_EQ(WideFromUtf8("\xE6\x97z"), L"\xFFFD\xFFFDz");
}
