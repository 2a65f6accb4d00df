#include "calendar/CalendarLayout.h"
#include "platform/Dpi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr CalendarRect DesignClient{0, 0, 346, 369};
constexpr CalendarMetrics DesignMetrics{.HeaderTextHeight = 27, .WeekdayTextHeight = 17, .Dpi = 96};

int CellCount(CalendarMode mode) { return GridOf(mode).Cells(); }

}

// Every pixel of the control belongs to at most one part, and the hit test
// names exactly that part; each part is reachable, and sits where PartRect says.
TEST(CalendarLayout, PartsTileWithoutOverlapAndHitTestAgrees)
{
    const CalendarLayout layout = LayOutCalendar(DesignClient, DesignMetrics);
    for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year}) {
        std::vector<CalendarRect> parts{layout.Previous, layout.Title, layout.Next};
        std::vector<CalendarHit> hits{{CalendarHitPart::Previous}, {CalendarHitPart::Title}, {CalendarHitPart::Next}};
        for (int cell = 0; cell < CellCount(mode); ++cell) {
            parts.push_back(layout.Cell(mode, cell));
            hits.push_back({CalendarHitPart::Cell, cell});
        }
        for (int column = 0; mode == CalendarMode::Month && column < 7; ++column) {
            parts.push_back(layout.WeekdayCell(column));
            hits.push_back({CalendarHitPart::Weekday, column});
        }
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_EQ(layout.PartRect(mode, hits[i]), parts[i]) << i;
        std::vector<int> area(parts.size());
        for (int y = DesignClient.Top; y < DesignClient.Bottom; ++y)
            for (int x = DesignClient.Left; x < DesignClient.Right; ++x) {
                int owner = -1;
                for (std::size_t i = 0; i < parts.size(); ++i)
                    if (parts[i].Contains({x, y})) {
                        ASSERT_EQ(owner, -1) << "overlap at " << x << "," << y;
                        owner = static_cast<int>(i);
                    }
                const CalendarHit hit = HitTest(layout, mode, {x, y});
                const CalendarHit expected = owner < 0 ? CalendarHit{} : hits[static_cast<std::size_t>(owner)];
                ASSERT_EQ(hit, expected) << x << "," << y;
                if (owner >= 0)
                    ++area[static_cast<std::size_t>(owner)];
            }
        for (std::size_t i = 0; i < parts.size(); ++i)
            EXPECT_GT(area[i], 0) << "part " << i << " is unreachable";
    }
}

TEST(CalendarLayout, GridsFillTheBodyInEvenCells)
{
    const CalendarLayout layout = LayOutCalendar(DesignClient, DesignMetrics);
    struct Grid {
        CalendarMode mode;
        CalendarRect area;
        int columns;
    };
    for (const Grid& g : {Grid{CalendarMode::Month, layout.Days, 7}, Grid{CalendarMode::Decade, layout.Periods, 4}}) {
        const int cells = CellCount(g.mode);
        EXPECT_EQ(layout.Cell(g.mode, 0).Left, g.area.Left);
        EXPECT_EQ(layout.Cell(g.mode, 0).Top, g.area.Top);
        EXPECT_EQ(layout.Cell(g.mode, cells - 1).Right, g.area.Right);
        EXPECT_EQ(layout.Cell(g.mode, cells - 1).Bottom, g.area.Bottom);
        for (int cell = 1; cell < cells; ++cell) {
            const CalendarRect a = layout.Cell(g.mode, cell - 1);
            const CalendarRect b = layout.Cell(g.mode, cell);
            EXPECT_LE(std::abs(a.Width() - b.Width()), 1) << cell;
            EXPECT_LE(std::abs(a.Height() - b.Height()), 1) << cell;
            if (cell % g.columns != 0) {
                EXPECT_EQ(b.Left, a.Right) << "cells in a row share their edges";
            }
        }
    }
    // Days sit under the weekday names, which share their columns.
    EXPECT_EQ(layout.Days.Top, layout.Weekdays.Bottom);
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(layout.WeekdayCell(column).Left, layout.Cell(CalendarMode::Month, column).Left);
        EXPECT_EQ(layout.WeekdayCell(column).Right, layout.Cell(CalendarMode::Month, 35 + column).Right);
    }
    // The design size gives cells of roughly equal width and height.
    const CalendarRect day = layout.Cell(CalendarMode::Month, 0);
    EXPECT_NEAR(day.Width(), day.Height(), 6);
}

TEST(CalendarLayout, HitsAtPartCentres)
{
    const CalendarLayout layout = LayOutCalendar(DesignClient, DesignMetrics);
    struct Case {
        CalendarMode mode;
        CalendarPoint point;
        CalendarHit hit;
    };
    const Case cases[] = {
        {CalendarMode::Month, layout.Previous.Centre(), {CalendarHitPart::Previous}},
        {CalendarMode::Decade, layout.Next.Centre(), {CalendarHitPart::Next}},
        {CalendarMode::Year, layout.Title.Centre(), {CalendarHitPart::Title}},
        {CalendarMode::Month, layout.WeekdayCell(3).Centre(), {CalendarHitPart::Weekday, 3}},
        {CalendarMode::Month, layout.WeekdayCell(6).Centre(), {CalendarHitPart::Weekday, 6}},
        {CalendarMode::Year, layout.WeekdayCell(0).Centre(), {CalendarHitPart::Cell, 0}},
        {CalendarMode::Month, layout.Cell(CalendarMode::Month, 41).Centre(), {CalendarHitPart::Cell, 41}},
        {CalendarMode::Month, {layout.Days.Right - 1, layout.Days.Bottom - 1}, {CalendarHitPart::Cell, 41}},
        {CalendarMode::Month, {layout.Days.Right, layout.Days.Bottom - 1}, {}},
        {CalendarMode::Month, {0, 0}, {}},
        {CalendarMode::Decade, layout.Cell(CalendarMode::Decade, 6).Centre(), {CalendarHitPart::Cell, 6}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTest(layout, c.mode, c.point), c.hit) << c.point.X << "," << c.point.Y;
    EXPECT_EQ(layout.PartRect(CalendarMode::Year, {CalendarHitPart::Weekday, 0}), CalendarRect{})
        << "only the month view shows the weekday row";
}

TEST(CalendarLayout, ScalesWithDpiAndFonts)
{
    const CalendarLayout normal = LayOutCalendar(DesignClient, DesignMetrics);
    const CalendarLayout doubled =
        LayOutCalendar({0, 0, 692, 738}, {.HeaderTextHeight = 54, .WeekdayTextHeight = 34, .Dpi = 192});
    const auto near = [](const CalendarRect& big, const CalendarRect& small) {
        EXPECT_NEAR(big.Left, 2 * small.Left, 2);
        EXPECT_NEAR(big.Top, 2 * small.Top, 2);
        EXPECT_NEAR(big.Right, 2 * small.Right, 2);
        EXPECT_NEAR(big.Bottom, 2 * small.Bottom, 2);
    };
    near(doubled.Previous, normal.Previous);
    near(doubled.Next, normal.Next);
    near(doubled.Weekdays, normal.Weekdays);
    near(doubled.Days, normal.Days);
    EXPECT_EQ(doubled.Header.Height() - normal.Header.Height(), 27 + 12);
}

TEST(CalendarLayout, ATinyClientStillGivesOrderedRects)
{
    const CalendarLayout layout = LayOutCalendar({0, 0, 10, 10}, DesignMetrics);
    for (const CalendarRect& r : {layout.Days, layout.Periods, layout.Weekdays, layout.Title}) {
        EXPECT_LE(r.Left, r.Right);
        EXPECT_LE(r.Top, r.Bottom);
    }
}

// Text keeps clear of the marks at a part's ends, the same at both, and a
// part too narrow for its margins leaves an empty room at its centre.
TEST(CalendarLayout, TextRoomsAreCentredInsideTheirParts)
{
    for (const unsigned dpi : {96u, 120u, 144u}) {
        const CalendarLayout layout = LayOutCalendar({0, 0, ScaleToDpi(346, dpi), ScaleToDpi(369, dpi)},
                                                     {.HeaderTextHeight = ScaleToDpi(27, dpi),
                                                      .WeekdayTextHeight = ScaleToDpi(17, dpi), .Dpi = dpi});
        const int margin = ScaleToDpi(6, dpi);
        for (const CalendarRect& part : {layout.Title, layout.WeekdayCell(6), layout.Cell(CalendarMode::Month, 9),
                                         layout.Cell(CalendarMode::Year, 11)}) {
            const CalendarRect room = layout.TextRoom(part);
            EXPECT_EQ(room.Left, part.Left + margin) << dpi;
            EXPECT_EQ(room.Right, part.Right - margin) << dpi;
            EXPECT_EQ(room.Top, part.Top) << dpi;
            EXPECT_EQ(room.Bottom, part.Bottom) << dpi;
        }
        const CalendarRect narrow{10, 0, 10 + margin + 1, 5};
        const CalendarRect room = layout.TextRoom(narrow);
        EXPECT_EQ(room.Width(), narrow.Width() % 2) << dpi;
        EXPECT_EQ(room.Left, narrow.Left + narrow.Width() / 2) << dpi;
    }
}
