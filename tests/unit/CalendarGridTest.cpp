/*
 * Checks which date each calendar cell shows, which cell a date falls in and which dates lie in
 * the calendar's range. Each page is built from a view mode and a focused date alone, and the
 * expected values are fixed days, so the results do not depend on the clock. Dates and cells are
 * checked against each other in both directions. The ends of the range have cases of their own
 * because they differ: a cell before 1900 still has a date, while one after 9999 has none.
 */
#include "calendar/CalendarGrid.h"
#include "tests/unit/CalendarTestDays.h"

#include <gtest/gtest.h>

#include <string>

using namespace calendar_test;

TEST(CalendarGrid, MonthGridStartsOnTheSundayOnOrBeforeTheFirst)
{
    struct Case {
        int year;
        unsigned month;
        int firstCell; // where the 1st sits: its weekday, Sunday 0
        TDateTime cell0;
        TDateTime cell41;
    };
    // The 1st and its weekday fix the whole grid. 1 October 2026 is a Thursday, 4, so cell 0 is
    // four days earlier, 27 September, and cell 41 is 41 - 4 = 37 days later, 7 November.
    const Case cases[] = {
        {2026, 2, 0, D(2026, 2, 1), D(2026, 3, 14)}, // the 1st on a Sunday opens the grid
        {2026, 10, 4, D(2026, 9, 27), D(2026, 11, 7)},
        {2024, 2, 4, D(2024, 1, 28), D(2024, 3, 9)}, // leap February
        {2027, 1, 5, D(2026, 12, 27), D(2027, 2, 6)},
        {1899, 12, 5, D(1899, 11, 26), D(1900, 1, 6)},
        {2000, 1, 6, D(1999, 12, 26), D(2000, 2, 5)},
        {1900, 1, 1, D(1899, 12, 31), D(1900, 2, 10)}, // the Sunday before the range, shown dimmed
        {9999, 12, 3, D(9999, 11, 28), NoDate},        // January 10000 is not shown
    };
    for (const Case& c : cases) {
        const CalendarPage page{CalendarMode::Month, D(c.year, c.month, 15)};
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(page.PeriodStart(), D(c.year, c.month, 1));
        EXPECT_EQ(page.DayCell(D(c.year, c.month, 1)), c.firstCell);
        EXPECT_EQ(page.CellDate(c.firstCell), D(c.year, c.month, 1));
        EXPECT_EQ(Text(page.CellDate(0)), Text(c.cell0));
        EXPECT_EQ(Text(page.CellDate(41)), Text(c.cell41));
        // When the 1st opens the grid this asks about cell -1, which must answer false.
        EXPECT_EQ(page.IsOutsidePeriod(c.firstCell - 1), c.firstCell > 0 && c.cell0 != NoDate);
        EXPECT_FALSE(page.IsOutsidePeriod(c.firstCell));
        // December 9999 has no date in cell 41, so either answer passes for that row.
        EXPECT_TRUE(page.IsOutsidePeriod(41) || c.cell41 == NoDate);
        // Whole days differ by exactly 1, so this finds gaps and repeats where months meet. Pairs
        // with an undated cell are skipped, as the end of December 9999 has.
        for (int cell = 1; cell < GridOf(CalendarMode::Month).Cells(); ++cell) {
            if (page.CellDate(cell - 1) != NoDate && page.CellDate(cell) != NoDate) {
                ASSERT_EQ(page.CellDate(cell), page.CellDate(cell - 1) + 1) << cell;
            }
        }
    }
}

TEST(CalendarGrid, DaysOfOtherMonthsHaveNoCell)
{
    const CalendarPage page{CalendarMode::Month, D(2026, 10, 6)};
    EXPECT_EQ(page.DayCell(D(2026, 9, 27)), 0);
    // The October grid runs from 27 September to 7 November, so this day and 8 November each miss
    // it by one.
    EXPECT_EQ(page.DayCell(D(2026, 9, 26)), -1);
    EXPECT_EQ(page.DayCell(D(2026, 11, 8)), -1);
    // The 1st is in cell 4, so the 6th is in cell 4 + 5 = 9.
    EXPECT_EQ(page.DayCell(D(2026, 10, 6) + 0.75), 9); // a time of day is on the same day
    EXPECT_EQ((CalendarPage{CalendarMode::Year, D(2026, 10, 6)}.DayCell(D(2026, 10, 6))), -1);
}

TEST(CalendarGrid, CellHoldingADayFollowsTheView)
{
    CalendarPage page{CalendarMode::Month, D(2026, 10, 6)};
    EXPECT_EQ(page.CellHolding(D(2026, 10, 6) + 0.5), page.DayCell(D(2026, 10, 6)));
    EXPECT_EQ(page.CellHolding(D(2026, 9, 27)), 0);
    EXPECT_EQ(page.CellHolding(D(2026, 12, 1)), -1);
    EXPECT_EQ(page.CellHolding(NoDate), -1);
    page.Mode = CalendarMode::Year;
    EXPECT_EQ(page.CellHolding(D(2026, 12, 31)), 11);
    EXPECT_EQ(page.CellHolding(D(2027, 1, 1)), -1);
    // The decade view holds twelve years for ten: cell 0 is 2019, cells 1 to 10 are the 2020s and
    // cell 11 is 2030. 2031 is the first year without a cell.
    page.Mode = CalendarMode::Decade;
    EXPECT_EQ(page.CellHolding(D(2019, 5, 5)), 0);
    EXPECT_EQ(page.CellHolding(D(2030, 12, 31)), 11);
    EXPECT_EQ(page.CellHolding(D(2031, 1, 1)), -1);
    EXPECT_EQ((CalendarPage{CalendarMode::Decade, D(1903, 6, 1)}.CellHolding(D(1900, 1, 1))), 1);
    EXPECT_EQ((CalendarPage{CalendarMode::Decade, D(1903, 6, 1)}.CellHolding(D(1899, 5, 5))), -1) << "before the range";
    // DayCell gives this dimmed day cell 0, but CellHolding also wants the day in the range, so
    // the two must not be swapped.
    EXPECT_EQ((CalendarPage{CalendarMode::Month, D(1900, 1, 6)}.CellHolding(D(1899, 12, 31))), -1);
}

// What lies before 1900 is shown, dimmed, where a grid holds it; what lies
// after 9999 is not shown at all.
TEST(CalendarGrid, CellsOutsideTheRangeAtBothEnds)
{
    struct Case {
        CalendarMode mode;
        TDateTime focused;
        int cell;
        TDateTime date;
        // False both for a dated cell before the range and for an undated one after it, so it
        // cannot stand in for a test against NoDate.
        bool inRange;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Month, D(1900, 1, 6), 0, D(1899, 12, 31), false},
        {Month, D(1900, 1, 6), 1, D(1900, 1, 1), true},
        {Year, D(1900, 1, 6), 0, D(1900, 1, 1), true},
        {Decade, D(1903, 6, 1), 0, D(1899, 1, 1), false},
        {Decade, D(1903, 6, 1), 1, D(1900, 1, 1), true},
        {Month, D(9999, 12, 31), 33, D(9999, 12, 31), true},
        {Month, D(9999, 12, 31), 34, NoDate, false},
        {Year, D(9999, 12, 31), 11, D(9999, 12, 1), true},
        {Decade, D(9999, 12, 31), 10, D(9999, 1, 1), true},
        {Decade, D(9999, 12, 31), 11, NoDate, false},
    };
    for (const Case& c : cases) {
        const CalendarPage page{c.mode, c.focused};
        SCOPED_TRACE(Text(c.focused) + " mode " + std::to_string(static_cast<int>(c.mode)) + " cell " +
                     std::to_string(c.cell));
        EXPECT_EQ(Text(page.CellDate(c.cell)), Text(c.date));
        EXPECT_EQ(page.IsInRange(c.cell), c.inRange);
    }
    EXPECT_EQ((CalendarPage{Month, D(1900, 1, 6)}.DayCell(D(1899, 12, 31))), 0) << "a dimmed day has its cell";
}

TEST(CalendarGrid, RangeIs1900To9999)
{
    EXPECT_EQ(CalendarFirstDay, D(1900, 1, 1));
    EXPECT_EQ(CalendarLastDay, D(9999, 12, 31));
    EXPECT_EQ(ClampToCalendarRange(D(1899, 12, 31)), D(1900, 1, 1));
    EXPECT_EQ(ClampToCalendarRange(D(12000, 1, 1)), CalendarLastDay);
    EXPECT_EQ(ClampToCalendarRange(D(2026, 10, 6) + 0.5), D(2026, 10, 6));
    // The month is held first and the day kept: five months back would be October 1899, so the
    // result is 31 January 1900, not the range's first day.
    EXPECT_EQ(AddCalendarMonths(D(1900, 3, 31), -5), D(1900, 1, 31)) << "held in the first month";
    EXPECT_EQ(AddCalendarMonths(D(9999, 10, 31), 5), D(9999, 12, 31)) << "held in the last month";
}
