#pragma once

#include "platform/DateTime.h"

// What the calendar shows: the days of one month, the months of one year or
// the years of one decade.
enum class CalendarMode { Month, Year, Decade };

enum class CalendarKey { Left, Right, Up, Down, PageUp, PageDown, Home, End, Enter, Space };

// The first and last day the calendar offers.
inline constexpr TDateTime CalendarFirstDay = -693593.0; // 1 January 0001
inline constexpr TDateTime CalendarLastDay = 2958465.0;  // 31 December 9999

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

// A day on a Sunday-first week; 0 is Sunday.
int DayOfWeek(TDateTime day);

// The calendar's state without any window: the mode, the focused day (which
// always lies in the shown period, so it also names that period) and the
// selected day or NoDate. Operations that may change the selection return
// true when they did; navigation never does.
class CalendarModel {
public:
    explicit CalendarModel(TDateTime focused);

    CalendarMode Mode() const noexcept { return FMode; }
    TDateTime Selected() const noexcept { return FSelected; }
    TDateTime Focused() const noexcept { return FFocused; }

    // The first day of the shown month, year or decade. The decade holding
    // years 1 to 9 starts in year 0, before the range.
    TDateTime PeriodStart() const;
    int Year() const;
    unsigned Month() const;
    int DecadeStart() const;

    // The day, month or year in a cell of the current mode's grid, as its
    // first day, or NoDate where the cell lies outside the range.
    TDateTime CellDate(int cell) const;
    // The month-view cell showing day, or -1.
    int DayCell(TDateTime day) const;
    // The cell of the current mode's grid that holds day: its own cell in the
    // month view, its month's or year's in the others; -1 when none does.
    int CellHolding(TDateTime day) const;
    // The cell holding the focused day, month or year.
    int FocusedCell() const;
    // Whether the cell belongs to a neighbouring month or decade.
    bool IsOutsidePeriod(int cell) const;

    bool CanGoPrevious() const;
    bool CanGoNext() const;
    void GoPrevious();
    void GoNext();
    // Month to year, year to decade; nothing in the decade view.
    void ZoomOut();

    // A click on a cell: selects or clears a day in the month view, zooms in
    // on a month or year in the others.
    bool ClickCell(int cell);
    bool PressKey(CalendarKey key);

    // The day becomes the only selected one, shown and focused; a value
    // outside the range clears the selection.
    bool SetDate(TDateTime day);
    // Nothing when day is already the selected one; otherwise as SetDate.
    bool AddSelectedDate(TDateTime day);

private:
    bool Toggle(TDateTime day);
    void ShiftMonths(int months);
    void ZoomIn(int cell);

    CalendarMode FMode = CalendarMode::Month;
    TDateTime FFocused;
    TDateTime FSelected = NoDate;
};
