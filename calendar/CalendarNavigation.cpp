#include "calendar/CalendarNavigation.h"

namespace {

constexpr CalendarHit Previous{CalendarHitPart::Previous};
constexpr CalendarHit Title{CalendarHitPart::Title};
constexpr CalendarHit Next{CalendarHitPart::Next};

CalendarHit CellOf(const CalendarPage& page, int cell)
{
    const CalendarHit part{CalendarHitPart::Cell, cell};
    return IsShown(page, part) ? part : CalendarHit{};
}

bool HasWeekdays(const CalendarPage& page) { return page.Mode == CalendarMode::Month; }

CalendarHit WeekdayOf(const CalendarPage& page, int column)
{
    const CalendarHit part{CalendarHitPart::Weekday, column};
    return IsShown(page, part) ? part : CalendarHit{};
}

// The row between the header and the first row of cells: the weekday
// headers in the month view, the first row of cells in the others.
CalendarHit BelowHeader(const CalendarPage& page, int column)
{
    return HasWeekdays(page) ? WeekdayOf(page, column) : CellOf(page, column);
}

// What stands above a column of the top row: the arrows over the first and
// last columns, the title over those between.
CalendarHit HeaderAbove(const CalendarPage& page, int column)
{
    const int columns = GridOf(page.Mode).Columns;
    return column == 0 ? Previous : column == columns - 1 ? Next : Title;
}

// Blank cells only ever trail the grid, so the last shown cell ends the parts.
CalendarHit LastShownCell(const CalendarPage& page)
{
    for (int cell = GridOf(page.Mode).Cells() - 1; cell >= 0; --cell)
        if (IsShown(page, {CalendarHitPart::Cell, cell}))
            return {CalendarHitPart::Cell, cell};
    return Next;
}

CalendarHit FromHeader(const CalendarPage& page, CalendarHitPart from, CalendarDirection direction)
{
    const int columns = GridOf(page.Mode).Columns;
    switch (direction) {
    case CalendarDirection::Left:
    case CalendarDirection::Previous:
        return from == CalendarHitPart::Next ? Title : from == CalendarHitPart::Title ? Previous : CalendarHit{};
    case CalendarDirection::Right:
        return from == CalendarHitPart::Previous ? Title : from == CalendarHitPart::Title ? Next : CalendarHit{};
    case CalendarDirection::Next:
        return from == CalendarHitPart::Previous ? Title : from == CalendarHitPart::Title ? Next : BelowHeader(page, 0);
    case CalendarDirection::Down:
        // The title spans the middle columns; below it lies the middle one, or the left of two.
        return BelowHeader(page, from == CalendarHitPart::Previous ? 0
                                 : from == CalendarHitPart::Next  ? columns - 1
                                                                  : (columns - 1) / 2);
    case CalendarDirection::Up:
    case CalendarDirection::FirstChild:
    case CalendarDirection::LastChild:
        break;
    }
    return {};
}

CalendarHit FromCell(const CalendarPage& page, int cell, CalendarDirection direction)
{
    const int columns = GridOf(page.Mode).Columns;
    const int column = cell % columns;
    switch (direction) {
    case CalendarDirection::Left:
        return column == 0 ? CalendarHit{} : CellOf(page, cell - 1);
    case CalendarDirection::Right:
        return column == columns - 1 ? CalendarHit{} : CellOf(page, cell + 1);
    case CalendarDirection::Up:
        if (cell >= columns)
            return CellOf(page, cell - columns);
        return HasWeekdays(page) ? WeekdayOf(page, column) : HeaderAbove(page, column);
    case CalendarDirection::Down:
        return CellOf(page, cell + columns);
    case CalendarDirection::Next:
        return CellOf(page, cell + 1);
    case CalendarDirection::Previous:
        return cell == 0 ? (HasWeekdays(page) ? WeekdayOf(page, columns - 1) : Next) : CellOf(page, cell - 1);
    case CalendarDirection::FirstChild:
    case CalendarDirection::LastChild:
        break;
    }
    return {};
}

CalendarHit FromWeekday(const CalendarPage& page, int column, CalendarDirection direction)
{
    const int columns = GridOf(page.Mode).Columns;
    switch (direction) {
    case CalendarDirection::Left:
        return WeekdayOf(page, column - 1);
    case CalendarDirection::Right:
        return WeekdayOf(page, column + 1);
    case CalendarDirection::Up:
        return HeaderAbove(page, column);
    case CalendarDirection::Down:
        return CellOf(page, column);
    case CalendarDirection::Next:
        return column == columns - 1 ? CellOf(page, 0) : WeekdayOf(page, column + 1);
    case CalendarDirection::Previous:
        return column == 0 ? Next : WeekdayOf(page, column - 1);
    case CalendarDirection::FirstChild:
    case CalendarDirection::LastChild:
        break;
    }
    return {};
}

}

bool IsShown(const CalendarPage& page, CalendarHit part)
{
    switch (part.Part) {
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next:
        return true;
    case CalendarHitPart::Cell:
        return page.CellDate(part.Cell) != NoDate;
    case CalendarHitPart::Weekday:
        return HasWeekdays(page) && part.Cell >= 0 && part.Cell < GridOf(page.Mode).Columns;
    case CalendarHitPart::None:
        break;
    }
    return false;
}

CalendarHit NeighbourOf(const CalendarPage& page, CalendarHit from, CalendarDirection direction)
{
    if (from.Part == CalendarHitPart::None) {
        if (direction == CalendarDirection::FirstChild)
            return Previous;
        if (direction == CalendarDirection::LastChild)
            return LastShownCell(page);
        return {};
    }
    if (!IsShown(page, from))
        return {};
    if (from.Part == CalendarHitPart::Cell)
        return FromCell(page, from.Cell, direction);
    if (from.Part == CalendarHitPart::Weekday)
        return FromWeekday(page, from.Cell, direction);
    return FromHeader(page, from.Part, direction);
}

std::vector<CalendarHit> ReadingOrder(const CalendarPage& page)
{
    std::vector<CalendarHit> parts;
    for (CalendarHit part = NeighbourOf(page, {}, CalendarDirection::FirstChild); part.Part != CalendarHitPart::None;
         part = NeighbourOf(page, part, CalendarDirection::Next))
        parts.push_back(part);
    return parts;
}
