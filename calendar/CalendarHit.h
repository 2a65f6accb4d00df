#pragma once

// The calendar's parts in reading order: the header's three buttons, then the
// cells of the shown grid. These numbers are the parts' only numbering: the
// accessible object's child ids and the test probe's part numbers are taken
// from them.
enum class CalendarHitPart { None = 0, Previous = 1, Title = 2, Next = 3, Cell = 4 };

// What a pointer is over, or pressed on. Hit-testing against a layout gives it.
struct CalendarHit {
    CalendarHitPart Part = CalendarHitPart::None;
    int Cell = -1;

    friend bool operator==(const CalendarHit&, const CalendarHit&) = default;
};
