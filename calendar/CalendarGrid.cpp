#include "calendar/CalendarGrid.h"

#include <algorithm>
#include <cmath>

namespace {

// The decade grid starts with the year before the decade.
constexpr int DecadeLead = 1;
constexpr int PeriodCells = GridOf(CalendarMode::Year).Cells();

}

bool IsInCalendarRange(TDateTime day) { return day >= CalendarFirstDay && day <= CalendarLastDay; }

TDateTime ClampToCalendarRange(TDateTime day)
{
    if (std::isnan(day))
        return CalendarFirstDay;
    return std::clamp(std::trunc(day), CalendarFirstDay, CalendarLastDay);
}

int MonthsPerPeriod(CalendarMode mode)
{
    switch (mode) {
    case CalendarMode::Month:
        return 1;
    case CalendarMode::Year:
        return 12;
    case CalendarMode::Decade:
        break;
    }
    return 120;
}

TDateTime AddCalendarMonths(TDateTime day, int months)
{
    const DecodedDate from = DecodeDate(day);
    const DecodedDate first = DecodeDate(CalendarFirstDay);
    const DecodedDate last = DecodeDate(CalendarLastDay);
    const long long index = std::clamp(static_cast<long long>(from.Year) * 12 + from.Month - 1 + months,
                                       static_cast<long long>(first.Year) * 12 + first.Month - 1,
                                       static_cast<long long>(last.Year) * 12 + last.Month - 1);
    const int year = static_cast<int>(index / 12);
    const unsigned month = static_cast<unsigned>(index % 12) + 1;
    return EncodeDate(year, month, std::min(from.Day, DaysInMonth(year, month)));
}

int CalendarPage::Year() const { return DecodeDate(Focused).Year; }

unsigned CalendarPage::Month() const { return DecodeDate(Focused).Month; }

int CalendarPage::DecadeStart() const { return Year() / 10 * 10; }

TDateTime CalendarPage::PeriodStart() const
{
    switch (Mode) {
    case CalendarMode::Month:
        return EncodeDate(Year(), Month(), 1);
    case CalendarMode::Year:
        return EncodeDate(Year(), 1, 1);
    case CalendarMode::Decade:
        break;
    }
    return EncodeDate(DecadeStart(), 1, 1);
}

TDateTime CalendarPage::CellDate(int cell) const
{
    if (cell < 0 || cell >= GridOf(Mode).Cells())
        return NoDate;
    switch (Mode) {
    case CalendarMode::Month: {
        const TDateTime first = PeriodStart();
        const TDateTime day = first - DayOfWeek(first) + cell;
        return day <= CalendarLastDay ? day : NoDate;
    }
    case CalendarMode::Year:
        return EncodeDate(Year(), static_cast<unsigned>(cell) + 1, 1);
    case CalendarMode::Decade:
        break;
    }
    const int year = DecadeStart() - DecadeLead + cell;
    return year <= CalendarLastYear ? EncodeDate(year, 1, 1) : NoDate;
}

bool CalendarPage::IsInRange(int cell) const
{
    const TDateTime first = CellDate(cell);
    return first != NoDate && IsInCalendarRange(first);
}

int CalendarPage::DayCell(TDateTime day) const
{
    if (Mode != CalendarMode::Month || std::isnan(day))
        return -1;
    const TDateTime first = PeriodStart();
    const TDateTime cell = std::trunc(day) - (first - DayOfWeek(first));
    if (cell < 0 || cell >= GridOf(CalendarMode::Month).Cells())
        return -1;
    return CellDate(static_cast<int>(cell)) != NoDate ? static_cast<int>(cell) : -1;
}

int CalendarPage::CellHolding(TDateTime day) const
{
    if (!IsInCalendarRange(std::trunc(day)))
        return -1;
    const DecodedDate date = DecodeDate(day);
    switch (Mode) {
    case CalendarMode::Month:
        return DayCell(day);
    case CalendarMode::Year:
        return date.Year == Year() ? static_cast<int>(date.Month) - 1 : -1;
    case CalendarMode::Decade:
        break;
    }
    const int cell = date.Year - DecadeStart() + DecadeLead;
    return cell >= 0 && cell < PeriodCells ? cell : -1;
}

int CalendarPage::FocusedCell() const
{
    switch (Mode) {
    case CalendarMode::Month:
        return DayCell(Focused);
    case CalendarMode::Year:
        return static_cast<int>(Month()) - 1;
    case CalendarMode::Decade:
        break;
    }
    return Year() - DecadeStart() + DecadeLead;
}

bool CalendarPage::IsOutsidePeriod(int cell) const
{
    switch (Mode) {
    case CalendarMode::Month: {
        const TDateTime day = CellDate(cell);
        return day != NoDate && DecodeDate(day).Month != Month();
    }
    case CalendarMode::Year:
        return false;
    case CalendarMode::Decade:
        break;
    }
    return cell == 0 || cell == PeriodCells - 1;
}

bool CalendarPage::CanGoPrevious() const { return PeriodStart() > CalendarFirstDay; }

bool CalendarPage::CanGoNext() const
{
    const int year = Year();
    const unsigned month = Month();
    switch (Mode) {
    case CalendarMode::Month:
        return (month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1)) <= CalendarLastDay;
    case CalendarMode::Year:
        return EncodeDate(year + 1, 1, 1) <= CalendarLastDay;
    case CalendarMode::Decade:
        break;
    }
    return EncodeDate(DecadeStart() + 10, 1, 1) <= CalendarLastDay;
}
