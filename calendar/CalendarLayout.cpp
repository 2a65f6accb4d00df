#include "calendar/CalendarLayout.h"

#include "platform/Dpi.h"

#include <algorithm>

namespace {

// Splits a grid so that cells differ by at most one pixel and share their
// edges exactly.
CalendarRect GridCell(const CalendarRect& grid, int columns, int rows, int column, int row)
{
    const auto edge = [](int from, int length, int parts, int index) { return from + length * index / parts; };
    return {edge(grid.Left, grid.Width(), columns, column), edge(grid.Top, grid.Height(), rows, row),
            edge(grid.Left, grid.Width(), columns, column + 1), edge(grid.Top, grid.Height(), rows, row + 1)};
}

}

CalendarRect CalendarLayout::WeekdayCell(int column) const
{
    return GridCell(Weekdays, GridOf(CalendarMode::Month).Columns, 1, column, 0);
}

CalendarRect CalendarLayout::Cell(CalendarMode mode, int cell) const
{
    const CalendarGrid grid = GridOf(mode);
    return GridCell(mode == CalendarMode::Month ? Days : Periods, grid.Columns, grid.Rows, cell % grid.Columns,
                    cell / grid.Columns);
}

CalendarRect CalendarLayout::PartRect(CalendarMode mode, CalendarHit part) const
{
    switch (part.Part) {
    case CalendarHitPart::Previous: return Previous;
    case CalendarHitPart::Title: return Title;
    case CalendarHitPart::Next: return Next;
    case CalendarHitPart::Cell: return Cell(mode, part.Cell);
    case CalendarHitPart::Weekday: return mode == CalendarMode::Month ? WeekdayCell(part.Cell) : CalendarRect{};
    case CalendarHitPart::None: break;
    }
    return {};
}

CalendarRect CalendarLayout::TextRoom(const CalendarRect& part) const
{
    const int margin = std::clamp(part.Width() / 2, 0, TextMargin);
    return {part.Left + margin, part.Top, part.Right - margin, part.Bottom};
}

CalendarLayout LayOutCalendar(CalendarRect client, const CalendarMetrics& metrics)
{
    const auto scale = [&](int pixels) { return ScaleToDpi(pixels, metrics.Dpi); };
    // A frame of one device pixel at any DPI, then a margin.
    const int inset = 1 + scale(4);
    const CalendarRect inner{client.Left + inset, client.Top + inset, std::max(client.Left + inset, client.Right - inset),
                             std::max(client.Top + inset, client.Bottom - inset)};

    CalendarLayout layout;
    const int headerHeight = metrics.HeaderTextHeight + scale(12);
    layout.Header = {inner.Left, inner.Top, inner.Right, inner.Top + headerHeight};
    // The arrows are square buttons at both ends of the header.
    const int buttonWidth = std::min(headerHeight, inner.Width() / 2);
    layout.Previous = {inner.Left, inner.Top, inner.Left + buttonWidth, layout.Header.Bottom};
    layout.Next = {inner.Right - buttonWidth, inner.Top, inner.Right, layout.Header.Bottom};
    layout.Title = {layout.Previous.Right, inner.Top, layout.Next.Left, layout.Header.Bottom};

    const int weekdaysTop = layout.Header.Bottom + scale(4);
    layout.Weekdays = {inner.Left, weekdaysTop, inner.Right, weekdaysTop + metrics.WeekdayTextHeight + scale(8)};
    const int bottom = std::max(inner.Bottom, layout.Weekdays.Bottom);
    layout.Days = {inner.Left, layout.Weekdays.Bottom, inner.Right, bottom};
    layout.Periods = {inner.Left, layout.Weekdays.Top, inner.Right, bottom};
    // Beyond a cell's gap, today's frame and the focus mark inside it.
    layout.TextMargin = scale(6);
    return layout;
}

CalendarHit HitTest(const CalendarLayout& layout, CalendarMode mode, CalendarPoint point)
{
    if (layout.Previous.Contains(point))
        return {CalendarHitPart::Previous};
    if (layout.Next.Contains(point))
        return {CalendarHitPart::Next};
    if (layout.Title.Contains(point))
        return {CalendarHitPart::Title};
    const int columns = GridOf(mode).Columns;
    if (mode == CalendarMode::Month && layout.Weekdays.Contains(point))
        for (int column = 0; column < columns; ++column)
            if (layout.WeekdayCell(column).Contains(point))
                return {CalendarHitPart::Weekday, column};
    for (int cell = 0; cell < GridOf(mode).Cells(); ++cell)
        if (layout.Cell(mode, cell).Contains(point))
            return {CalendarHitPart::Cell, cell};
    return {};
}
