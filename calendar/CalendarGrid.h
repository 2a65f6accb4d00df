#pragma once

#include "platform/DateTime.h"

// What the calendar shows: the days of one month, the months of one year or
// the years of one decade.
enum class CalendarMode { Month, Year, Decade };

// The first and last day the calendar offers: no day before 1900 can be
// written as picked, so none can be picked.
inline constexpr TDateTime CalendarFirstDay = 2.0;      // 1 January 1900
inline constexpr TDateTime CalendarLastDay = 2958465.0; // 31 December 9999
// Their years, which the typing and the decade view count in.
inline constexpr int CalendarFirstYear = 1900;
inline constexpr int CalendarLastYear = 9999;

// The grid a view shows: six weeks of seven days, or four columns and three
// rows of months or years. Model, layout and accessible object all read it.
struct CalendarGrid {
    int Columns;
    int Rows;

    constexpr int Cells() const noexcept { return Columns * Rows; }
};

constexpr CalendarGrid GridOf(CalendarMode mode) noexcept
{
    return mode == CalendarMode::Month ? CalendarGrid{7, 6} : CalendarGrid{4, 3};
}

bool IsInCalendarRange(TDateTime day);
// The whole day, held within the range; not a number gives the first day.
TDateTime ClampToCalendarRange(TDateTime day);

// Months from one period of the mode to the next: a month, a year, a decade.
int MonthsPerPeriod(CalendarMode mode);

// The day moved by whole months, keeping its day of the month where the month
// is long enough, and held within the range's first and last month.
TDateTime AddCalendarMonths(TDateTime day, int months);

// What one view shows, worked out from its mode and its focused day, which
// always lies in the shown period and so names it.
struct CalendarPage {
    CalendarMode Mode = CalendarMode::Month;
    TDateTime Focused = CalendarFirstDay;

    // The first day of the shown month, year or decade.
    TDateTime PeriodStart() const;
    int Year() const;
    unsigned Month() const;
    int DecadeStart() const;

    // The day, month or year in a cell of the mode's grid, as its first day.
    // Cells before the range show their days dimmed; those after year 9999,
    // which has no name, show nothing and give NoDate.
    TDateTime CellDate(int cell) const;
    // Whether the cell's day, month or year lies in the range, so that it can
    // take the focus and be picked.
    bool IsInRange(int cell) const;
    // The month-view cell showing day, or -1.
    int DayCell(TDateTime day) const;
    // The cell of the mode's grid that holds day: its own cell in the month
    // view, its month's or year's in the others; -1 when none does or the day
    // lies outside the range.
    int CellHolding(TDateTime day) const;
    // The cell holding the focused day, month or year.
    int FocusedCell() const;
    // Whether the cell belongs to a neighbouring month or decade.
    bool IsOutsidePeriod(int cell) const;

    bool CanGoPrevious() const;
    bool CanGoNext() const;
};
