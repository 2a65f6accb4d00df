#pragma once

// The calendar's parts: the header's three buttons, the cells of the shown
// grid and, in the month view, the weekday row's headers above them, which are
// read between the header and the cells. These numbers are the parts' only
// numbering: the accessible object's child ids and the test probe's part
// numbers are taken from them.
enum class CalendarHitPart { None = 0, Previous = 1, Title = 2, Next = 3, Cell = 4, Weekday = 5 };

// What a pointer is over, or pressed on. Hit-testing against a layout gives it.
struct CalendarHit {
    CalendarHitPart Part = CalendarHitPart::None;
    // The cell of the grid, or the weekday header's column.
    int Cell = -1;

    friend bool operator==(const CalendarHit&, const CalendarHit&) = default;
};
