#pragma once

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarHit.h"

#include <vector>

// Where a client of the accessible tree may step from a part: the four
// directions as the parts are laid out, the reading order, and from the
// calendar itself its first and last part.
enum class CalendarDirection { Left, Right, Up, Down, Next, Previous, FirstChild, LastChild };

// Whether the page shows the part: the header's three always, the weekday
// headers in the month view, a cell when it holds a day, month or year (a
// dimmed one before the range too). Cells after year 9999 are blank: not
// shown, so never stepped to.
bool IsShown(const CalendarPage& page, CalendarHit part);

// The shown part next to from in the direction, or part None when there is
// none. The header is one row above the grid: Previous over its first column,
// Next over its last, the title over the columns between; in the month view
// the weekday headers stand between it and the first week, and are read
// between them too. From None (the calendar itself) only the first and last
// child lead anywhere.
CalendarHit NeighbourOf(const CalendarPage& page, CalendarHit from, CalendarDirection direction);

// The shown parts in reading order, as Next steps through them from the first
// child: the header's three, then the cells that are shown.
std::vector<CalendarHit> ReadingOrder(const CalendarPage& page);
