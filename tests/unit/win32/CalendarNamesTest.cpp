#include "calendarview/CalendarNames.h"
#include "calendarview/CalendarTextIds.h"
#include "calendarview/CalendarTexts.h"
#include "tests/unit/CalendarTestDays.h"
#include "tests/unit/win32/TextLanguages.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <set>

namespace {

using calendar_test::D;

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
        {L"pl-PL", L"grudnia"},
        {L"de-DE", L"Dezember"},
        {L"ko-KR", L"12\uc6d4"},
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

// Each language reads its own table, a region of it the table of the region
// the program carries, and a language with no table English.
namespace {

std::wstring GregorianText(const wchar_t* locale, CALTYPE type)
{
    wchar_t text[128]{};
    GetCalendarInfoEx(locale, CAL_GREGORIAN, nullptr, type, text, 128, nullptr);
    return text;
}

std::size_t Occurrences(const std::wstring& text, const std::wstring& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); !part.empty() && at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

}

// Thai counts in the Buddhist era (2569 for 2026) and Saudi Arabia in Um
// al-Qura (16 December 2026 is 26 Jumada II 1448): the calendar and its
// names still speak of the Gregorian day the grid shows, era and all once.
TEST(CalendarNames, DaysOfOtherCalendarsLocalesAreNamedInTheGregorianOne)
{
    for (const wchar_t* locale : {L"th-TH", L"ar-SA"}) {
        CalendarNames names(locale);
        names.Load();
        const std::wstring name = names.DayName(D(2026, 12, 16));
        EXPECT_NE(name.find(L"2026"), std::wstring::npos) << locale;
        EXPECT_NE(name.find(L"16"), std::wstring::npos) << locale;
        EXPECT_EQ(name.find(L"2569"), std::wstring::npos) << locale;
        EXPECT_EQ(name.find(L"1448"), std::wstring::npos) << locale;
        const std::wstring december = GregorianText(locale, CAL_SMONTHNAME12);
        const std::wstring decemberInADate = GregorianText(locale, CAL_SMONTHNAME12 | CAL_RETURN_GENITIVE_NAMES);
        EXPECT_TRUE(Occurrences(name, december) == 1 || Occurrences(name, decemberInADate) == 1)
            << locale << ": " << testing::PrintToString(name);
        EXPECT_LE(Occurrences(name, GregorianText(locale, CAL_SERASTRING)), 1u) << locale << ": " << testing::PrintToString(name);

        CalendarModel model(D(2026, 12, 16));
        model.SetDate(D(2026, 12, 16));
        const std::wstring title = names.Title(model);
        EXPECT_NE(title.find(L"2026"), std::wstring::npos) << locale << ": " << testing::PrintToString(title);
        EXPECT_NE(title.find(december), std::wstring::npos) << locale << ": " << testing::PrintToString(title);
    }
}

// A locale the system does not know still names each day whole, and no
// other day.
TEST(CalendarNames, AnUnknownLocaleStillNamesTheDayWhole)
{
    CalendarNames names(L"qx-Unknown");
    names.Load();
    for (const TDateTime day : {D(2026, 12, 16), D(1900, 1, 1), D(9999, 12, 31)}) {
        const DecodedDate date = DecodeDate(day);
        const std::wstring name = names.DayName(day);
        EXPECT_NE(name.find(std::to_wstring(date.Year)), std::wstring::npos) << testing::PrintToString(name);
        EXPECT_NE(name.find(std::to_wstring(date.Day)), std::wstring::npos) << testing::PrintToString(name);
    }
    CalendarModel model(D(2026, 12, 16));
    EXPECT_NE(names.Title(model).find(L"2026"), std::wstring::npos);
}

// What a cell shows and holds, in every view; a blank cell after 9999 and a
// cell beyond the grid show and hold nothing.
TEST(CalendarNames, CellsShowTheirDayMonthOrYearAndBlankCellsNothing)
{
    CalendarNames names(L"en-US");
    names.Load();
    struct Case {
        CalendarMode mode;
        TDateTime focused;
        int cell;
        const wchar_t* text;
        const wchar_t* name;
    };
    const Case cases[] = {
        {CalendarMode::Month, D(2026, 10, 14), 0, L"27", L"Sunday, September 27, 2026"},
        {CalendarMode::Month, D(9999, 12, 5), 33, L"31", L"Friday, December 31, 9999"},
        {CalendarMode::Month, D(9999, 12, 5), 34, L"", L""},
        {CalendarMode::Month, D(2026, 10, 14), 42, L"", L""},
        {CalendarMode::Year, D(2026, 10, 14), 11, L"Dec", L"December 2026"},
        {CalendarMode::Year, D(2026, 10, 14), 12, L"", L""},
        {CalendarMode::Year, D(2026, 10, 14), -1, L"", L""},
        {CalendarMode::Decade, D(9995, 6, 1), 10, L"9999", L"9999"},
        {CalendarMode::Decade, D(9995, 6, 1), 11, L"", L""},
    };
    for (const Case& c : cases) {
        CalendarModel model(c.focused);
        while (model.Mode() != c.mode)
            model.ZoomOut();
        EXPECT_EQ(names.CellText(model, c.cell), c.text) << static_cast<int>(c.mode) << " cell " << c.cell;
        EXPECT_EQ(names.CellName(model, c.cell), c.name) << static_cast<int>(c.mode) << " cell " << c.cell;
    }
}

TEST(UiText, EachLanguageReadsItsOwnTableOrTheOneItFallsBackTo)
{
    struct Case {
        LANGID userLanguage;
        const wchar_t* nextMonth;
        const wchar_t* today;
    };
    const Case cases[] = {
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), L"Next month", L"Today"},
        {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), L"Next month", L"Today"},
        {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), L"\u6b21\u306e\u6708", L"\u4eca\u65e5"}, // 次の月, 今日
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), L"N\u00e4chster Monat", L"Heute"},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_AUSTRIAN), L"N\u00e4chster Monat", L"Heute"},
        {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS), L"N\u00e4chster Monat", L"Heute"},
        {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH_CANADIAN), L"Mois suivant", L"Aujourd'hui"},
        {MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH_MEXICAN), L"Mes siguiente", L"Hoy"},
        {MAKELANGID(LANG_SPANISH, SUBLANG_SPANISH), L"Mes siguiente", L"Hoy"},
        {MAKELANGID(LANG_ITALIAN, SUBLANG_ITALIAN_SWISS), L"Mese successivo", L"Oggi"},
        {MAKELANGID(LANG_PORTUGUESE, SUBLANG_PORTUGUESE), L"Pr\u00f3ximo m\u00eas", L"Hoje"}, // pt-PT
        {MAKELANGID(LANG_DUTCH, SUBLANG_DUTCH_BELGIAN), L"Volgende maand", L"Vandaag"},
        {MAKELANGID(LANG_POLISH, SUBLANG_DEFAULT), L"Nast\u0119pny miesi\u0105c", L"Dzisiaj"},
        {MAKELANGID(LANG_RUSSIAN, SUBLANG_DEFAULT), L"\u0421\u043b\u0435\u0434\u0443\u044e\u0449\u0438\u0439 \u043c\u0435\u0441\u044f\u0446", L"\u0421\u0435\u0433\u043e\u0434\u043d\u044f"},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), L"\u4e0b\u4e2a\u6708", L"\u4eca\u5929"}, // 下个月
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SINGAPORE), L"\u4e0b\u4e2a\u6708", L"\u4eca\u5929"},
        {LANG_CHINESE_SIMPLIFIED, L"\u4e0b\u4e2a\u6708", L"\u4eca\u5929"}, // zh-Hans
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), L"\u4e0b\u500b\u6708", L"\u4eca\u5929"}, // 下個月
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_HONGKONG), L"\u4e0b\u500b\u6708", L"\u4eca\u5929"},
        {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_MACAU), L"\u4e0b\u500b\u6708", L"\u4eca\u5929"},
        {LANG_CHINESE_TRADITIONAL, L"\u4e0b\u500b\u6708", L"\u4eca\u5929"}, // zh-Hant
        {MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN), L"\ub2e4\uc74c \ub2ec", L"\uc624\ub298"}, // 다음 달, 오늘
        {MAKELANGID(LANG_FINNISH, SUBLANG_FINNISH_FINLAND), L"Next month", L"Today"},
        {MAKELANGID(LANG_UKRAINIAN, SUBLANG_UKRAINIAN_UKRAINE), L"Next month", L"Today"},
        {MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), L"Next month", L"Today"},
        {0x1000, L"Next month", L"Today"}, // a locale with no identifier of its own
    };
    for (const Case& c : cases) {
        const LANGID language = UiTextLanguage(c.userLanguage);
        EXPECT_EQ(UiText(IDS_CALENDAR_NEXT_MONTH, language), c.nextMonth) << std::hex << c.userLanguage;
        EXPECT_EQ(UiText(IDS_CALENDAR_TODAY, language), c.today) << std::hex << c.userLanguage;
    }
}

namespace {

BOOL CALLBACK AddLanguage(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR languages)
{
    reinterpret_cast<std::set<LANGID>*>(languages)->insert(language);
    return TRUE;
}

// The languages the program's string table holds the block of an id in.
std::set<LANGID> TableLanguages(UINT id)
{
    std::set<LANGID> languages;
    EnumResourceLanguagesW(GetModuleHandleW(nullptr), RT_STRING, MAKEINTRESOURCEW(id / 16 + 1), &AddLanguage,
                           reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

}

// The thirteen tables, each with every text the English one has, each its
// own: none left in English.
TEST(UiText, EveryLanguageCarriesEveryText)
{
    const LANGID english = UsEnglish;
    const std::set<LANGID>& expected = TextLanguages;
    UINT id = IDS_CALENDAR_PREVIOUS;
    for (; !UiText(id, english).empty(); ++id) {
        EXPECT_EQ(TableLanguages(id), expected) << "the block of text " << id;
        for (const LANGID language : expected) {
            EXPECT_FALSE(UiText(id, language).empty()) << "text " << id << " in " << std::hex << language;
            if (language != english && id != IDS_CALENDAR_LIST_SEPARATOR) {
                EXPECT_NE(UiText(id, language), UiText(id, english)) << "text " << id << " in " << std::hex << language;
            }
        }
    }
    EXPECT_GT(id, static_cast<UINT>(IDS_CALENDAR_NEXT_YEAR)) << "the English table ends early";
    for (const LANGID language : expected)
        EXPECT_EQ(UiText(id, language), L"") << "a text beyond the English ones in " << std::hex << language;
}
