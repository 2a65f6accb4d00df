#include "calendar/win32/CalendarNames.h"

#include "calendar/CalendarText.h"
#include "platform/win32/Unicode.h"

#include <windows.h>

#include <algorithm>
#include <optional>

namespace {

// A text from one of the system's functions that take a buffer and its size
// in characters and, given none, tell the size the text needs.
template <typename Read>
std::wstring SystemText(Read read)
{
    std::wstring text;
    for (;;) {
        const int size = read(nullptr, 0);
        if (size <= 0)
            return {};
        text.resize(static_cast<std::size_t>(size));
        const int written = read(text.data(), size);
        if (written > 0) {
            text.resize(static_cast<std::size_t>(written - 1));
            return text;
        }
        // The user changed the locale between the two calls.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
}

std::wstring LocaleText(const wchar_t* locale, LCTYPE type)
{
    return SystemText([&](wchar_t* text, int size) { return GetLocaleInfoEx(locale, type, text, size); });
}

std::wstring CalendarText(const wchar_t* locale, CALID calendar, CALTYPE type)
{
    return SystemText([&](wchar_t* text, int size) {
        return GetCalendarInfoEx(locale, calendar, nullptr, type, text, size, nullptr);
    });
}

// The calendars that count days, months and years as the Gregorian one does,
// whatever language they name them in.
bool IsGregorian(CALID calendar) noexcept
{
    switch (calendar) {
    case CAL_GREGORIAN:
    case CAL_GREGORIAN_US:
    case CAL_GREGORIAN_ME_FRENCH:
    case CAL_GREGORIAN_ARABIC:
    case CAL_GREGORIAN_XLIT_ENGLISH:
    case CAL_GREGORIAN_XLIT_FRENCH:
        return true;
    default:
        return false;
    }
}

CALID CalendarOf(const wchar_t* locale)
{
    DWORD calendar = 0;
    if (GetLocaleInfoEx(locale, LOCALE_ICALENDARTYPE | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&calendar),
                        sizeof calendar / sizeof(wchar_t)) <= 0)
        return 0;
    return calendar;
}

// A locale's pictures and names of a Gregorian calendar: from the user's
// settings (which follow the calendar the user chose, and the pictures the
// user wrote) or from the locale's data for that calendar. Nothing when any
// name a date needs is missing.
std::optional<CalendarNames::Gregorian> ReadGregorian(const wchar_t* locale, CALID calendar, bool userSettings)
{
    const auto text = [&](LCTYPE settingsType, CALTYPE calendarType) {
        return Utf8FromWide(userSettings ? LocaleText(locale, settingsType) : CalendarText(locale, calendar, calendarType));
    };
    CalendarNames::Gregorian data;
    data.LongDate = text(LOCALE_SLONGDATE, CAL_SLONGDATE);
    data.YearMonth = text(LOCALE_SYEARMONTH, CAL_SYEARMONTH);
    data.Era = Utf8FromWide(CalendarText(locale, calendar, CAL_SERASTRING));
    bool whole = !data.LongDate.empty();
    for (unsigned i = 0; i < 12; ++i) {
        data.Months[i] = text(LOCALE_SMONTHNAME1 + i, CAL_SMONTHNAME1 + i);
        data.MonthsInDate[i] = text((LOCALE_SMONTHNAME1 + i) | LOCALE_RETURN_GENITIVE_NAMES,
                                    (CAL_SMONTHNAME1 + i) | CAL_RETURN_GENITIVE_NAMES);
        data.ShortMonths[i] = text(LOCALE_SABBREVMONTHNAME1 + i, CAL_SABBREVMONTHNAME1 + i);
        data.ShortMonthsInDate[i] = text((LOCALE_SABBREVMONTHNAME1 + i) | LOCALE_RETURN_GENITIVE_NAMES,
                                         (CAL_SABBREVMONTHNAME1 + i) | CAL_RETURN_GENITIVE_NAMES);
        if (data.ShortMonths[i].empty())
            data.ShortMonths[i] = data.Months[i];
        whole = whole && !data.Months[i].empty();
    }
    for (unsigned i = 0; i < 7; ++i) {
        data.Weekdays[i] = text(LOCALE_SDAYNAME1 + i, CAL_SDAYNAME1 + i);
        data.ShortWeekdays[i] = text(LOCALE_SABBREVDAYNAME1 + i, CAL_SABBREVDAYNAME1 + i);
        data.ShortestWeekdays[i] = text(LOCALE_SSHORTESTDAYNAME1 + i, CAL_SSHORTESTDAYNAME1 + i);
        if (data.ShortWeekdays[i].empty())
            data.ShortWeekdays[i] = data.Weekdays[i];
        if (data.ShortestWeekdays[i].empty())
            data.ShortestWeekdays[i] = data.ShortWeekdays[i];
        whole = whole && !data.Weekdays[i].empty();
    }
    if (!whole)
        return std::nullopt;
    if (data.YearMonth.empty())
        data.YearMonth = "MMMM yyyy";
    return data;
}

// The user's own settings where the user counts in a Gregorian calendar;
// else the locale's Gregorian data, its parent's, the invariant locale's.
// Numbers alone, should even those fail, still name each day whole.
CalendarNames::Gregorian LoadGregorian(const wchar_t* locale)
{
    if (const CALID own = CalendarOf(locale); IsGregorian(own))
        if (auto data = ReadGregorian(locale, own, true))
            return *data;
    if (auto data = ReadGregorian(locale, CAL_GREGORIAN, false))
        return *data;
    if (const std::wstring parent = LocaleText(locale, LOCALE_SPARENT); !parent.empty())
        if (auto data = ReadGregorian(parent.c_str(), CAL_GREGORIAN, false))
            return *data;
    if (auto data = ReadGregorian(LOCALE_NAME_INVARIANT, CAL_GREGORIAN, false))
        return *data;
    CalendarNames::Gregorian numbers;
    numbers.LongDate = "yyyy-MM-dd";
    numbers.YearMonth = "yyyy-MM";
    for (unsigned i = 0; i < 12; ++i)
        numbers.Months[i] = numbers.ShortMonths[i] = std::to_string(i + 1);
    return numbers;
}

// A mapping of text through one of the system's functions that take a
// source and its length and tell the length the result needs.
template <typename Map>
std::wstring Mapped(std::wstring_view text, Map map)
{
    const int source = static_cast<int>(text.size());
    const int size = map(text.data(), source, nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    result.resize(static_cast<std::size_t>(std::max(map(text.data(), source, result.data(), size), 0)));
    return result;
}

}

const wchar_t* CalendarNames::Locale() const noexcept
{
    return FLocale.empty() ? LOCALE_NAME_USER_DEFAULT : FLocale.c_str();
}

void CalendarNames::Load()
{
    FData = LoadGregorian(Locale());
    for (std::size_t i = 0; i < 12; ++i) {
        FMonthNames[i] = WideFromUtf8(FData.Months[i]);
        FShortMonthNames[i] = WideFromUtf8(FData.ShortMonths[i]);
    }
    // The locale's lists start on Monday; the calendar's weeks on Sunday.
    for (std::size_t i = 0; i < 7; ++i)
        FDayNames[i] = WideFromUtf8(FData.ShortestWeekdays[(i + 6) % 7]);
}

DateNames CalendarNames::NamesFor(unsigned month, int weekday) const
{
    const std::size_t m = month - 1;
    const std::size_t fromMonday = static_cast<std::size_t>((weekday + 6) % 7);
    return {.Month = FData.Months[m], .MonthInDate = FData.MonthsInDate[m], .ShortMonth = FData.ShortMonths[m],
            .ShortMonthInDate = FData.ShortMonthsInDate[m], .Weekday = FData.Weekdays[fromMonday],
            .ShortWeekday = FData.ShortWeekdays[fromMonday], .Era = FData.Era};
}

std::wstring CalendarNames::YearMonthText(int year, unsigned month) const
{
    return WideFromUtf8(FormatYearMonth(FData.YearMonth, year, month, NamesFor(month, 0)));
}

std::wstring CalendarNames::DayName(TDateTime day) const
{
    const DecodedDate date = DecodeDate(day);
    return WideFromUtf8(FormatDate(FData.LongDate, date.Year, date.Month, date.Day, NamesFor(date.Month, DayOfWeek(day))));
}

std::wstring CalendarNames::CellName(const CalendarModel& model, int cell) const
{
    const TDateTime first = model.CellDate(cell);
    if (first == NoDate)
        return {};
    const DecodedDate date = DecodeDate(first);
    switch (model.Mode()) {
    case CalendarMode::Month: return DayName(first);
    case CalendarMode::Year: return YearMonthText(date.Year, date.Month);
    case CalendarMode::Decade: break;
    }
    return std::to_wstring(date.Year);
}

std::wstring CalendarNames::Title(const CalendarModel& model) const
{
    const int year = model.Year();
    switch (model.Mode()) {
    case CalendarMode::Month:
        return YearMonthText(year, model.Month());
    case CalendarMode::Year:
        return std::to_wstring(year);
    case CalendarMode::Decade:
        break;
    }
    const int first = std::max(model.DecadeStart(), 1);
    return std::to_wstring(first) + L"\u2013" + std::to_wstring(model.DecadeStart() + 9);
}

std::wstring CalendarNames::CellText(const CalendarModel& model, int cell) const
{
    const DecodedDate date = DecodeDate(model.CellDate(cell));
    switch (model.Mode()) {
    case CalendarMode::Month: return std::to_wstring(date.Day);
    case CalendarMode::Year: return FShortMonthNames[date.Month - 1];
    case CalendarMode::Decade: break;
    }
    return std::to_wstring(date.Year);
}

std::string CalendarNames::TypingText(std::wstring_view text) const
{
    const std::wstring plain = Mapped(text, [](const wchar_t* source, int length, wchar_t* result, int size) {
        return FoldStringW(MAP_FOLDDIGITS | MAP_FOLDCZONE, source, length, result, size);
    });
    return Utf8FromWide(Mapped(plain, [&](const wchar_t* source, int length, wchar_t* result, int size) {
        return LCMapStringEx(Locale(), LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, source, length, result, size,
                             nullptr, nullptr, 0);
    }));
}

TypingMonthNames CalendarNames::TypingNames() const
{
    TypingMonthNames names;
    for (std::size_t i = 0; i < 12; ++i) {
        names.Full[i] = TypingText(FMonthNames[i]);
        names.Short[i] = TypingText(FShortMonthNames[i]);
    }
    return names;
}
