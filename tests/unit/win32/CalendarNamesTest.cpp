#include "calendar/win32/CalendarNames.h"
#include "calendar/win32/CalendarTextIds.h"
#include "calendar/win32/CalendarTexts.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

TDateTime D(int y, unsigned m, unsigned d) { return EncodeDate(y, m, d); }

std::wstring SystemLongDate(const wchar_t* locale, int year, unsigned month, unsigned day)
{
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(year);
    time.wMonth = static_cast<WORD>(month);
    time.wDay = static_cast<WORD>(day);
    wchar_t text[256]{};
    GetDateFormatEx(locale, DATE_LONGDATE, &time, nullptr, text, 256, nullptr);
    return text;
}

}

// A day's name is the system's own long date, which writes the month in the
// genitive where the language wants it (joulukuuta, not joulukuu).
TEST(CalendarNames, DaysAreNamedAsTheSystemWritesTheLongDate)
{
    struct Case {
        const wchar_t* locale;
        const wchar_t* monthInADate;
    };
    const Case cases[] = {
        {L"fi-FI", L"joulukuuta"},
        {L"ru-RU", L"\u0434\u0435\u043a\u0430\u0431\u0440\u044f"}, // декабря
        {L"ja-JP", L"12\u6708"},
        {L"en-US", L"December"},
    };
    for (const Case& c : cases) {
        CalendarNames names(c.locale);
        names.Load();
        const std::wstring name = names.DayName(D(2026, 12, 15));
        EXPECT_EQ(name, SystemLongDate(c.locale, 2026, 12, 15)) << c.locale;
        EXPECT_NE(name.find(c.monthInADate), std::wstring::npos) << c.locale;
    }
}

// The system writes no year before 1601; those days read as the same day 400
// years on would, with their own year.
TEST(CalendarNames, DaysBefore1601ReadLikeTheSameDayFourHundredYearsLater)
{
    for (const wchar_t* locale : {L"fi-FI", L"ru-RU", L"en-US"}) {
        CalendarNames names(locale);
        names.Load();
        std::wstring expected = SystemLongDate(locale, 1900, 12, 15);
        expected.replace(expected.find(L"1900"), 4, L"1500");
        EXPECT_EQ(names.DayName(D(1500, 12, 15)), expected) << locale;
        std::wstring first = SystemLongDate(locale, 2001, 1, 1);
        first.replace(first.find(L"2001"), 4, L"0001");
        EXPECT_EQ(names.DayName(D(1, 1, 1)), first) << locale;
    }
}

TEST(UiText, JapaneseForJapaneseAndEnglishForEveryOtherLanguage)
{
    struct Case {
        LANGID userLanguage;
        const wchar_t* previous;
        const wchar_t* today;
    };
    const Case cases[] = {
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), L"Previous", L"Today"},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), L"Previous", L"Today"},
        {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), L"\u524d\u3078", L"\u4eca\u65e5"}, // 前へ, 今日
        {MAKELANGID(LANG_FINNISH, SUBLANG_FINNISH_FINLAND), L"Previous", L"Today"},
        {MAKELANGID(LANG_RUSSIAN, SUBLANG_RUSSIAN_RUSSIA), L"Previous", L"Today"},
    };
    for (const Case& c : cases) {
        const LANGID language = UiTextLanguage(c.userLanguage);
        EXPECT_EQ(UiText(IDS_CALENDAR_PREVIOUS, language), c.previous) << std::hex << c.userLanguage;
        EXPECT_EQ(UiText(IDS_CALENDAR_TODAY, language), c.today) << std::hex << c.userLanguage;
    }
}

// Every text the calendar speaks exists in both tables, each its own.
TEST(UiText, EveryCalendarTextInBothLanguages)
{
    const LANGID english = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
    const LANGID japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
    for (UINT id = IDS_CALENDAR_PREVIOUS; id <= IDS_CALENDAR_NEXT_YEAR; ++id) {
        const std::wstring inEnglish = UiText(id, english);
        const std::wstring inJapanese = UiText(id, japanese);
        EXPECT_FALSE(inEnglish.empty()) << id;
        EXPECT_FALSE(inJapanese.empty()) << id;
        EXPECT_NE(inEnglish, inJapanese) << id;
    }
    EXPECT_EQ(UiText(IDS_CALENDAR_NEXT_YEAR + 1, english), L"") << "no such text";
}
