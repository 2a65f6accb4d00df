#pragma once

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarHit.h"

// Keys as the model sees them: PageUpFar and PageDownFar move by the next
// larger period (a year in the month view, a decade, a century); ZoomIn
// opens the focused month or year, ZoomOut shows the wider view; Today
// returns to today's month; Escape zooms in from the year and decade views.
enum class CalendarKey {
    Left, Right, Up, Down, PageUp, PageDown, PageUpFar, PageDownFar, Home, End, Enter, Space, ZoomOut, ZoomIn, Today,
    Escape
};

// The calendar's state without any window: the shown page (the mode and the
// focused day), the selected day or NoDate, and today. Operations that pick a
// day return true when they did, also for the day already selected, so that a
// pick can be tried again; navigation never picks.
class CalendarModel {
public:
    // Today's month, today focused, nothing selected.
    explicit CalendarModel(TDateTime today);

    CalendarMode Mode() const noexcept { return FPage.Mode; }
    TDateTime Focused() const noexcept { return FPage.Focused; }
    TDateTime Selected() const noexcept { return FSelected; }
    TDateTime Today() const noexcept { return FToday; }
    const CalendarPage& Page() const noexcept { return FPage; }

    // What the shown page holds; see CalendarPage.
    TDateTime PeriodStart() const { return FPage.PeriodStart(); }
    int Year() const { return FPage.Year(); }
    unsigned Month() const { return FPage.Month(); }
    int DecadeStart() const { return FPage.DecadeStart(); }
    TDateTime CellDate(int cell) const { return FPage.CellDate(cell); }
    bool IsInRange(int cell) const { return FPage.IsInRange(cell); }
    int DayCell(TDateTime day) const { return FPage.DayCell(day); }
    int CellHolding(TDateTime day) const { return FPage.CellHolding(day); }
    int FocusedCell() const { return FPage.FocusedCell(); }
    bool IsOutsidePeriod(int cell) const { return FPage.IsOutsidePeriod(cell); }
    bool CanGoPrevious() const { return FPage.CanGoPrevious(); }
    bool CanGoNext() const { return FPage.CanGoNext(); }

    void GoPrevious();
    void GoNext();
    // Month to year, year to decade; nothing in the decade view.
    void ZoomOut();
    // Shows the day's month and focuses the day; the selection stays.
    void GoTo(TDateTime day);
    // Focuses the day in the view shown now, with its month, year or decade;
    // the selection stays. A day outside the range moves nothing and gives false.
    bool FocusDay(TDateTime day);
    // Focuses the cell's day, month or year as the arrow keys would reach it,
    // keeping the day and month a year or decade view does not show. A cell
    // outside the range moves nothing and gives false.
    bool FocusCell(int cell);

    // A click on a cell: picks a day in the month view, zooms in on a month
    // or year in the others; nothing for a cell outside the range.
    bool ClickCell(int cell);
    // Whether a click on the part would do anything now.
    bool CanActivate(CalendarHit part) const;
    // What a click on the part does: the header's buttons navigate and zoom
    // out, a cell acts as ClickCell.
    bool Activate(CalendarHit part);

    // A new day, or the clock set to another: the today mark and the Today
    // key follow, the selection, the focus and the view stay. True when
    // today changed.
    bool SetToday(TDateTime today);

    // Whether the key does anything in the current view. Esc in the month
    // view is left to the window, which closes as its close button does.
    bool TakesKey(CalendarKey key) const;
    bool PressKey(CalendarKey key);

    // The day becomes the only selected one, shown and focused; a value
    // outside the range (a day before 1900 too) clears the selection and
    // moves nothing. True when the selection changed.
    bool SetDate(TDateTime day);
    // Nothing when day is already the selected one; otherwise as SetDate.
    bool AddSelectedDate(TDateTime day);

private:
    void Pick(TDateTime day);
    void MoveCells(int cells);
    void MovePeriods(int periods);
    void ShiftMonths(int months);
    void ShiftYears(int years);
    void ZoomIn(int cell);

    CalendarPage FPage;
    TDateTime FSelected = NoDate;
    TDateTime FToday;
};
