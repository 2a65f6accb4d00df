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
        return from == CalendarHitPart::Previous ? Title : from == CalendarHitPart::Title ? Next : CellOf(page, 0);
    case CalendarDirection::Down:
        // The title spans the middle columns; below it lies the middle one, or the left of two.
        return CellOf(page, from == CalendarHitPart::Previous ? 0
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
        return column == 0 ? Previous : column == columns - 1 ? Next : Title;
    case CalendarDirection::Down:
        return CellOf(page, cell + columns);
    case CalendarDirection::Next:
        return CellOf(page, cell + 1);
    case CalendarDirection::Previous:
        return cell == 0 ? Next : CellOf(page, cell - 1);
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
