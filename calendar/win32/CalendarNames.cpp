#include "calendar/win32/CalendarNames.h"

#include "calendar/CalendarText.h"
#include "platform/win32/Unicode.h"

#include <windows.h>

#include <algorithm>

namespace {

std::wstring LocaleText(LCTYPE type)
{
    std::wstring text;
    for (;;) {
        const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, nullptr, 0);
        if (size <= 0)
            return {};
        text.resize(static_cast<std::size_t>(size));
        const int written = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, text.data(), size);
        if (written > 0) {
            text.resize(static_cast<std::size_t>(written - 1));
            return text;
        }
        // The user changed the locale between the two calls.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
}

}

void CalendarNames::Load()
{
    FYearMonthPattern = LocaleText(LOCALE_SYEARMONTH);
    if (FYearMonthPattern.empty())
        FYearMonthPattern = L"MMMM yyyy";
    FLongDatePattern = LocaleText(LOCALE_SLONGDATE);
    if (FLongDatePattern.empty())
        FLongDatePattern = L"dddd, MMMM d, yyyy";
    for (unsigned i = 0; i < 12; ++i) {
        FMonthNames[i] = LocaleText(LOCALE_SMONTHNAME1 + i);
        FShortMonthNames[i] = LocaleText(LOCALE_SABBREVMONTHNAME1 + i);
        if (FMonthNames[i].empty())
            FMonthNames[i] = std::to_wstring(i + 1);
        if (FShortMonthNames[i].empty())
            FShortMonthNames[i] = FMonthNames[i];
    }
    // The locale's lists start on Monday; the calendar's weeks on Sunday.
    for (unsigned i = 0; i < 7; ++i) {
        const unsigned fromMonday = (i + 6) % 7;
        FWeekdayNames[i] = LocaleText(LOCALE_SDAYNAME1 + fromMonday);
        FShortWeekdayNames[i] = LocaleText(LOCALE_SABBREVDAYNAME1 + fromMonday);
        FDayNames[i] = LocaleText(LOCALE_SSHORTESTDAYNAME1 + fromMonday);
        if (FDayNames[i].empty())
            FDayNames[i] = FShortWeekdayNames[i];
    }
}

std::wstring CalendarNames::YearMonthText(int year, unsigned month) const
{
    return WideFromUtf8(FormatYearMonth(Utf8FromWide(FYearMonthPattern), year, month,
                                        Utf8FromWide(FMonthNames[month - 1]), Utf8FromWide(FShortMonthNames[month - 1])));
}

std::wstring CalendarNames::DayName(TDateTime day) const
{
    const DecodedDate date = DecodeDate(day);
    const auto weekday = static_cast<std::size_t>(DayOfWeek(day));
    const std::string month = Utf8FromWide(FMonthNames[date.Month - 1]);
    const std::string shortMonth = Utf8FromWide(FShortMonthNames[date.Month - 1]);
    const std::string name = Utf8FromWide(FWeekdayNames[weekday]);
    const std::string shortName = Utf8FromWide(FShortWeekdayNames[weekday]);
    return WideFromUtf8(FormatDate(Utf8FromWide(FLongDatePattern), date.Year, date.Month, date.Day,
                                   {.Month = month, .ShortMonth = shortMonth, .Weekday = name, .ShortWeekday = shortName}));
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
