#include "calendarview/CalendarNames.h"

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarText.h"
#include "platform/win32/Unicode.h"

#include <windows.h>

namespace {

// The locale's lists start on Monday; the calendar's weeks on Sunday.
std::size_t FromMonday(int weekday) { return static_cast<std::size_t>((weekday + 6) % 7); }

// A mapping of text through one of the system's functions that take a
// source and its length and tell the length the result needs; they give 0
// when they fail.
template <typename Map>
std::wstring Mapped(std::wstring_view text, Map map)
{
    const int source = static_cast<int>(text.size());
    const int size = map(text.data(), source, nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    result.resize(static_cast<std::size_t>(map(text.data(), source, result.data(), size)));
    return result;
}

}

const wchar_t* CalendarNames::Locale() const noexcept
{
    return FLocale.empty() ? LOCALE_NAME_USER_DEFAULT : FLocale.c_str();
}

void CalendarNames::Load() { FNames = LoadGregorianNames(Locale()); }

DateNames CalendarNames::NamesFor(unsigned month, int weekday) const
{
    const std::size_t m = month - 1;
    const std::size_t w = FromMonday(weekday);
    return {.Month = FNames.Months[m], .MonthInDate = FNames.MonthsInDate[m], .ShortMonth = FNames.ShortMonths[m],
            .ShortMonthInDate = FNames.ShortMonthsInDate[m], .Weekday = FNames.Weekdays[w],
            .ShortWeekday = FNames.ShortWeekdays[w], .Era = FNames.Era};
}

std::wstring CalendarNames::WeekdayName(int column) const
{
    return WideFromUtf8(NamesFor(1, column).Weekday);
}

std::wstring CalendarNames::YearMonthText(int year, unsigned month) const
{
    return WideFromUtf8(FormatYearMonth(FNames.YearMonth, year, month, NamesFor(month, 0)));
}

std::wstring CalendarNames::DayName(TDateTime day) const
{
    const DecodedDate date = DecodeDate(day);
    return WideFromUtf8(FormatDate(FNames.LongDate, date.Year, date.Month, date.Day, NamesFor(date.Month, DayOfWeek(day))));
}

std::wstring CalendarNames::WeekdayHeader(int column) const
{
    return WideFromUtf8(FNames.ShortestWeekdays[FromMonday(column)]);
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
    return std::to_wstring(model.DecadeStart()) + L"\u2013" + std::to_wstring(model.DecadeStart() + 9);
}

std::wstring CalendarNames::CellText(const CalendarModel& model, int cell) const
{
    return CellWords(model, cell, false);
}

std::wstring CalendarNames::CellName(const CalendarModel& model, int cell) const
{
    return CellWords(model, cell, true);
}

// A blank cell's day decodes as no month, so it never reaches the names.
std::wstring CalendarNames::CellWords(const CalendarModel& model, int cell, bool inFull) const
{
    const TDateTime first = model.CellDate(cell);
    if (first == NoDate)
        return {};
    const DecodedDate date = DecodeDate(first);
    switch (model.Mode()) {
    case CalendarMode::Month:
        return inFull ? DayName(first) : std::to_wstring(date.Day);
    case CalendarMode::Year:
        return inFull ? YearMonthText(date.Year, date.Month) : WideFromUtf8(FNames.ShortMonths[date.Month - 1]);
    case CalendarMode::Decade:
        break;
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
        names.Full[i] = TypingText(WideFromUtf8(FNames.Months[i]));
        names.Short[i] = TypingText(WideFromUtf8(FNames.ShortMonths[i]));
    }
    return names;
}

CalendarSpokenNames CalendarNames::Spoken(const CalendarModel& model) const
{
    CalendarSpokenNames spoken;
    spoken.Title = Title(model);
    for (int column = 0; column < GridOf(CalendarMode::Month).Columns; ++column)
        spoken.Weekdays.push_back(WeekdayName(column));
    for (int cell = 0; cell < GridOf(model.Mode()).Cells(); ++cell)
        spoken.Cells.push_back(CellName(model, cell));
    if (const TDateTime selected = model.Selected(); selected != NoDate)
        spoken.SelectedDay = DayName(selected);
    return spoken;
}
