#pragma once

#include "platform/DateTime.h"

#include <optional>

// What the calendar shows: the days of one month, the months of one year or
// the years of one decade.
enum class CalendarMode { Month, Year, Decade };

// Keys as the model sees them: PageUpFar and PageDownFar move by the next
// larger period (a year in the month view, a decade, a century); ZoomIn
// opens the focused month or year, ZoomOut shows the wider view.
enum class CalendarKey { Left, Right, Up, Down, PageUp, PageDown, PageUpFar, PageDownFar, Home, End, Enter, Space, ZoomOut, ZoomIn };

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

// What a pointer is over, or pressed on. Hit-testing against a layout gives it.
enum class CalendarHitPart { None, Previous, Title, Next, Cell };

struct CalendarHit {
    CalendarHitPart Part = CalendarHitPart::None;
    int Cell = -1;

    friend bool operator==(const CalendarHit&, const CalendarHit&) = default;
};

// One notch of a mouse wheel; finer wheels report parts of it.
inline constexpr int WheelNotch = 120;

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

    // A click on a cell: selects a day in the month view (the day already
    // selected too, so that a pick can be tried again), zooms in on a month
    // or year in the others.
    bool ClickCell(int cell);
    // What a click on the part does: the header's buttons navigate and zoom
    // out, a cell acts as ClickCell.
    bool Activate(CalendarHit part);
    bool PressKey(CalendarKey key);
    // Shows the day's month and focuses the day; the selection stays.
    void GoTo(TDateTime day);
    // A wheel's movement, positive away from the user: a period back per
    // notch, forward towards the user. Parts of a notch add up.
    void Wheel(int delta);

    // The pointer, as a push button takes it: a press arms the part under it,
    // and the release acts only on the part it was pressed on, in the view it
    // was pressed in. Moving off disarms, moving back re-arms. The second
    // press of a double-click does nothing when the first click acted on a
    // cell: a month or year zooms in once, a day is picked once.
    void PointerDown(CalendarHit part);
    void PointerDoubleClick(CalendarHit part);
    void PointerMove(CalendarHit part);
    bool PointerUp(CalendarHit part);
    // The press ends without acting (the control lost the mouse capture).
    void PointerCancel();
    void PointerLeave();
    // The part under the pointer that would act; while a press is held only
    // the pressed part, and only while the pointer is over it.
    CalendarHit Hot() const noexcept { return FHot; }
    // Whether the hot part is held down.
    bool IsPressed() const noexcept { return FPress.has_value() && FHot == FPress->Part; }

    // The day becomes the only selected one, shown and focused; a value
    // outside the range clears the selection.
    bool SetDate(TDateTime day);
    // Nothing when day is already the selected one; otherwise as SetDate.
    bool AddSelectedDate(TDateTime day);

private:
    struct Press {
        CalendarHit Part;
        CalendarMode Mode;
        TDateTime Period;
    };

    bool Select(TDateTime day);
    void ShiftMonths(int months);
    void ZoomIn(int cell);
    bool CanAct(CalendarHit part) const;
    void Hover(CalendarHit part);

    CalendarMode FMode = CalendarMode::Month;
    TDateTime FFocused;
    TDateTime FSelected = NoDate;
    std::optional<Press> FPress;
    CalendarHit FHot;
    CalendarHit FUnderPointer;
    bool FLastClickActedOnCell = false;
    int FWheel = 0;
};
