#pragma once

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarHit.h"

struct CalendarPoint {
    int X = 0;
    int Y = 0;

    friend bool operator==(const CalendarPoint&, const CalendarPoint&) = default;
};

// Right and Bottom are exclusive, as in Win32.
struct CalendarRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const noexcept { return Right - Left; }
    int Height() const noexcept { return Bottom - Top; }
    bool Contains(CalendarPoint p) const noexcept { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    CalendarPoint Centre() const noexcept { return {(Left + Right) / 2, (Top + Bottom) / 2}; }

    friend bool operator==(const CalendarRect&, const CalendarRect&) = default;
};

// Line heights (ascent plus descent) of the header and weekday fonts as the
// device reports them, and the DPI that scales the fixed gaps.
struct CalendarMetrics {
    int HeaderTextHeight = 0;
    int WeekdayTextHeight = 0;
    unsigned Dpi = 96;
};

// Where every part of the calendar sits. Painting and hit-testing both read
// it, so what is drawn is what is clicked.
struct CalendarLayout {
    CalendarRect Header;
    CalendarRect Previous;
    CalendarRect Title;
    CalendarRect Next;
    CalendarRect Weekdays; // the row of day names, month view only
    CalendarRect Days;     // six weeks of seven days
    CalendarRect Periods;  // four columns, three rows of months or years
    // Kept clear at both ends of a text's part, for the marks drawn round it.
    int TextMargin = 0;

    CalendarRect WeekdayCell(int column) const;
    // A cell of the grid the mode shows; cells tile the grid without gaps.
    CalendarRect Cell(CalendarMode mode, int cell) const;
    // Where a header button, a weekday header or a cell of the mode's grid
    // sits; empty for None and for a weekday header outside the month view.
    CalendarRect PartRect(CalendarMode mode, CalendarHit part) const;
    // The width a part's text may take, as high as the part, centred in it.
    CalendarRect TextRoom(const CalendarRect& part) const;
};

CalendarLayout LayOutCalendar(CalendarRect client, const CalendarMetrics& metrics);

CalendarHit HitTest(const CalendarLayout& layout, CalendarMode mode, CalendarPoint point);
