#include "calendar/CalendarNavigation.h"
#include "calendar/CalendarPartIds.h"
#include "tests/unit/CalendarTestDays.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace calendar_test;

// Beside the types, where the test macros find them.
static std::ostream& operator<<(std::ostream& out, CalendarHit part)
{
    return out << "part " << static_cast<int>(part.Part) << " cell " << part.Cell;
}
static std::ostream& operator<<(std::ostream& out, CalendarDirection direction)
{
    return out << "direction " << static_cast<int>(direction);
}

namespace {

constexpr CalendarHit None{};
constexpr CalendarHit Weekday(int column) { return {CalendarHitPart::Weekday, column}; }

using Go = CalendarDirection;

CalendarPage Page(CalendarMode mode, TDateTime focused) { return {mode, focused}; }

}

// The parts as they stand on screen: the header's arrows above the first and
// last columns, the title over those between, the month view's weekday
// headers between the header and the first week, and no step into a blank cell.
TEST(CalendarNavigation, StepsGoToTheNearestShownPartAsLaidOut)
{
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    // October 2026 starts on a Thursday: cell 0 is Sunday 27 September.
    const TDateTime october = D(2026, 10, 14);
    // December 9999 ends on Friday 31, cell 33; cells 34 to 41 are blank.
    const TDateTime lastMonth = D(9999, 12, 5);
    // The first month's grid starts with the dimmed Sunday 31 December 1899.
    const TDateTime firstMonth = D(1900, 1, 5);
    // The last decade shows 9989 to 9999 in cells 0 to 10; cell 11 is blank.
    const TDateTime lastDecade = D(9995, 6, 1);
    struct Case {
        CalendarMode mode;
        TDateTime focused;
        CalendarHit from;
        CalendarDirection direction;
        CalendarHit to;
    };
    const Case cases[] = {
        {Month, october, Next, Go::Down, Weekday(6)},
        {Month, october, Previous, Go::Down, Weekday(0)},
        {Month, october, Title, Go::Down, Weekday(3)},
        {Month, october, Cell(0), Go::Up, Weekday(0)},
        {Month, october, Cell(6), Go::Up, Weekday(6)},
        {Month, october, Cell(1), Go::Up, Weekday(1)},
        {Month, october, Weekday(0), Go::Up, Previous},
        {Month, october, Weekday(6), Go::Up, Next},
        {Month, october, Weekday(1), Go::Up, Title},
        {Month, october, Weekday(5), Go::Up, Title},
        {Month, october, Weekday(2), Go::Down, Cell(2)},
        {Month, october, Weekday(0), Go::Left, None},
        {Month, october, Weekday(6), Go::Right, None},
        {Month, october, Weekday(3), Go::Right, Weekday(4)},
        {Month, october, Weekday(3), Go::Left, Weekday(2)},
        {Month, october, Weekday(0), Go::Previous, Next},
        {Month, october, Weekday(6), Go::Next, Cell(0)},
        {Month, october, Weekday(2), Go::Next, Weekday(3)},
        {Month, october, Weekday(7), Go::Up, None},
        {Month, october, Weekday(-1), Go::Next, None},
        {Month, october, Cell(9), Go::Up, Cell(2)},
        {Month, october, Cell(9), Go::Down, Cell(16)},
        {Month, october, Cell(41), Go::Down, None},
        {Month, october, Cell(7), Go::Left, None},
        {Month, october, Cell(13), Go::Right, None},
        {Month, october, Cell(8), Go::Left, Cell(7)},
        {Month, october, Cell(8), Go::Right, Cell(9)},
        {Month, october, Previous, Go::Left, None},
        {Month, october, Previous, Go::Right, Title},
        {Month, october, Title, Go::Left, Previous},
        {Month, october, Title, Go::Right, Next},
        {Month, october, Next, Go::Right, None},
        {Month, october, Next, Go::Left, Title},
        {Month, october, Previous, Go::Up, None},
        {Month, october, Next, Go::Next, Weekday(0)},
        {Month, october, Cell(0), Go::Previous, Weekday(6)},
        {Month, october, Cell(13), Go::Next, Cell(14)},
        {Month, october, Cell(41), Go::Next, None},
        {Month, october, Previous, Go::Previous, None},
        {Month, october, None, Go::FirstChild, Previous},
        {Month, october, None, Go::LastChild, Cell(41)},
        {Month, october, None, Go::Down, None},
        {Month, october, Cell(3), Go::FirstChild, None},
        {Month, firstMonth, Cell(0), Go::Up, Weekday(0)},
        {Month, lastMonth, Weekday(6), Go::Down, Cell(6)},
        {Month, firstMonth, Cell(7), Go::Up, Cell(0)},
        {Month, firstMonth, Cell(1), Go::Left, Cell(0)},
        {Month, lastMonth, Cell(33), Go::Right, None},
        {Month, lastMonth, Cell(33), Go::Next, None},
        {Month, lastMonth, Cell(27), Go::Down, None},
        {Month, lastMonth, Cell(26), Go::Down, Cell(33)},
        {Month, lastMonth, None, Go::LastChild, Cell(33)},
        {Month, lastMonth, Cell(34), Go::Up, None},
        {Month, lastMonth, Cell(34), Go::Left, None},
        {Year, october, Next, Go::Down, Cell(3)},
        {Year, october, Next, Go::Next, Cell(0)},
        {Year, october, Cell(0), Go::Previous, Next},
        {Year, october, Weekday(0), Go::Down, None},
        {Year, october, Title, Go::Down, Cell(1)},
        {Year, october, Cell(0), Go::Up, Previous},
        {Year, october, Cell(3), Go::Up, Next},
        {Year, october, Cell(2), Go::Up, Title},
        {Year, october, Cell(4), Go::Up, Cell(0)},
        {Year, october, Cell(11), Go::Down, None},
        {Year, october, Cell(11), Go::Right, None},
        {Year, october, None, Go::LastChild, Cell(11)},
        {Decade, october, Cell(0), Go::Up, Previous},
        {Decade, october, Cell(3), Go::Up, Next},
        {Decade, october, Next, Go::Down, Cell(3)},
        {Decade, D(1905, 1, 1), Cell(1), Go::Left, Cell(0)},
        {Decade, lastDecade, Cell(10), Go::Right, None},
        {Decade, lastDecade, Cell(10), Go::Next, None},
        {Decade, lastDecade, Cell(7), Go::Down, None},
        {Decade, lastDecade, Cell(6), Go::Down, Cell(10)},
        {Decade, lastDecade, None, Go::LastChild, Cell(10)},
        {Decade, lastDecade, Cell(11), Go::Left, None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NeighbourOf(Page(c.mode, c.focused), c.from, c.direction), c.to)
            << "mode " << static_cast<int>(c.mode) << " " << Text(c.focused) << " " << c.from << " " << c.direction;
}

// Each view's parts are reached from the first child by Next, one by one, in
// reading order; a step between weekday headers and cells and its opposite lead back.
TEST(CalendarNavigation, EveryShownPartIsReachedAndEveryStepReturns)
{
    const std::pair<Go, Go> opposites[] = {{Go::Left, Go::Right}, {Go::Up, Go::Down}, {Go::Next, Go::Previous}};
    for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade}) {
        for (const TDateTime focused : {D(1900, 1, 1), D(2026, 10, 14), D(9999, 12, 31)}) {
            const CalendarPage page = Page(mode, focused);
            int shown = 0;
            for (CalendarHit part = NeighbourOf(page, None, Go::FirstChild); part != None;
                 part = NeighbourOf(page, part, Go::Next)) {
                ASSERT_TRUE(IsShown(page, part)) << part;
                ++shown;
                for (const auto& [there, back] : opposites) {
                    const CalendarHit to = NeighbourOf(page, part, there);
                    const auto inGrid = [](CalendarHit p) {
                        return p.Part == CalendarHitPart::Cell || p.Part == CalendarHitPart::Weekday;
                    };
                    if (inGrid(to) && inGrid(part)) {
                        EXPECT_EQ(NeighbourOf(page, to, back), part) << part << " " << there;
                    }
                }
            }
            int cells = 0;
            for (int cell = 0; cell < GridOf(mode).Cells(); ++cell)
                cells += page.CellDate(cell) != NoDate;
            const int weekdays = mode == CalendarMode::Month ? 7 : 0;
            EXPECT_EQ(shown, 3 + weekdays + cells) << static_cast<int>(mode) << " " << Text(focused);
            EXPECT_EQ(NeighbourOf(page, None, Go::LastChild), Cell(cells - 1));
        }
    }
}

// Numbers are kept by what the parts show: the same number in two views is
// the same day, month or year, acted on alike; a number of another view finds nothing.
TEST(CalendarPartIds, ANumberNeverNamesPartsOfTwoViews)
{
    // A day late in the range beside the months of 2026: a block of months
    // begun below the last day's number gives some month a day's number.
    const TDateTime days[] = {D(1900, 1, 1),  D(1900, 12, 31), D(2019, 12, 31), D(2020, 1, 1), D(2026, 4, 14),
                              D(2026, 10, 14), D(9906, 6, 22),  D(9999, 12, 31)};
    struct Named {
        CalendarMode mode;
        CalendarHitPart part;
        TDateTime first;
    };
    std::map<std::int32_t, Named> seen;
    for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade}) {
        for (const TDateTime day : days) {
            const CalendarPage page = Page(mode, day);
            std::set<std::int32_t> onPage;
            for (const CalendarHit part : {Previous, Title, Next}) {
                const std::int32_t id = CalendarPartId(page, part);
                EXPECT_GT(id, 0);
                EXPECT_EQ(CalendarPartWithId(page, id), part);
                onPage.insert(id);
                const auto [at, added] = seen.try_emplace(id, Named{mode, part.Part, NoDate});
                EXPECT_TRUE(at->second.mode == mode && at->second.part == part.Part) << id;
            }
            for (int column = 0; column < 7; ++column) {
                const std::int32_t id = CalendarPartId(page, Weekday(column));
                if (mode != CalendarMode::Month) {
                    EXPECT_EQ(id, 0) << "only the month view has weekday headers";
                    continue;
                }
                EXPECT_GT(id, 0);
                EXPECT_EQ(CalendarPartWithId(page, id), Weekday(column));
                onPage.insert(id);
                const auto [at, added] =
                    seen.try_emplace(id, Named{mode, CalendarHitPart::Weekday, static_cast<TDateTime>(column)});
                EXPECT_TRUE(at->second.part == CalendarHitPart::Weekday && at->second.first == column) << id;
            }
            for (int cell = 0; cell < GridOf(mode).Cells(); ++cell) {
                const std::int32_t id = CalendarPartId(page, Cell(cell));
                if (page.CellDate(cell) == NoDate) {
                    EXPECT_EQ(id, 0) << "a blank cell is no part";
                    continue;
                }
                EXPECT_GT(id, 0);
                EXPECT_EQ(CalendarPartWithId(page, id), Cell(cell)) << Text(day) << " cell " << cell;
                onPage.insert(id);
                const auto [at, added] =
                    seen.try_emplace(id, Named{mode, CalendarHitPart::Cell, page.CellDate(cell)});
                EXPECT_TRUE(at->second.mode == mode && at->second.first == page.CellDate(cell))
                    << id << " names " << Text(at->second.first) << " and " << Text(page.CellDate(cell));
            }
            const std::size_t weekdays = mode == CalendarMode::Month ? 7 : 0;
            EXPECT_EQ(onPage.size(),
                      3 + weekdays + static_cast<std::size_t>(NeighbourOf(page, None, CalendarDirection::LastChild).Cell) + 1);
            EXPECT_EQ(CalendarPartWithId(page, 0), None);
        }
    }
    // Every number from one view is refused by the others that do not show its part.
    const CalendarPage year = Page(CalendarMode::Year, D(2026, 10, 14));
    const CalendarPage month = Page(CalendarMode::Month, D(2026, 4, 14));
    const std::int32_t april = CalendarPartId(year, Cell(3));
    EXPECT_EQ(CalendarPartWithId(month, april), std::nullopt) << "April of the year view is no day of April's view";
    EXPECT_EQ(CalendarPartWithId(Page(CalendarMode::Year, D(2027, 10, 14)), april), std::nullopt);
    EXPECT_EQ(CalendarPartWithId(month, CalendarPartId(year, Previous)), std::nullopt);
    const std::int32_t october20 = CalendarPartId(Page(CalendarMode::Month, D(2026, 10, 14)), Cell(23));
    EXPECT_EQ(CalendarPartWithId(Page(CalendarMode::Month, D(2026, 11, 14)), october20), std::nullopt);
    EXPECT_EQ(CalendarPartWithId(Page(CalendarMode::Month, D(2026, 10, 1)), october20), Cell(23));
    for (const std::int32_t wrong : {-1, 2'958'482, 2'999'999, 5'000'000})
        EXPECT_EQ(CalendarPartWithId(month, wrong), std::nullopt) << wrong;
    for (int column = 0; column < 7; ++column)
        EXPECT_EQ(CalendarPartWithId(year, CalendarPartId(month, Weekday(column))), std::nullopt) << column;
}

// Every part of every view, walked in order from the range's first to its
// last: each kind's numbers rise, so they run from its first part's number
// to its last part's, and no two kinds' runs meet, nor a run the header's.
TEST(CalendarPartIds, EachKindOfPartHasARunOfItsOwnOverTheWholeRange)
{
    struct Run {
        const char* kind;
        std::int32_t first;
        std::int32_t last;
    };
    std::vector<Run> runs;
    for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade})
        for (const CalendarHit part : {Previous, Title, Next}) {
            const std::int32_t id = CalendarPartId(Page(mode, D(2026, 10, 14)), part);
            runs.push_back({"header", id, id});
        }
    const CalendarPage october = Page(CalendarMode::Month, D(2026, 10, 14));
    Run weekdays{"weekday", CalendarPartId(october, Weekday(0)), CalendarPartId(october, Weekday(6))};
    EXPECT_EQ(weekdays.last - weekdays.first + 1, 7);
    for (int column = 1; column < 7; ++column)
        EXPECT_EQ(CalendarPartId(october, Weekday(column)), weekdays.first + column);
    runs.push_back(weekdays);
    const auto walk = [](Run& run, CalendarMode mode, int pages, auto pageStart) {
        TDateTime lastSeen = NoDate;
        for (int index = 0; index < pages; ++index) {
            const CalendarPage page = Page(mode, pageStart(index));
            for (int cell = 0; cell < GridOf(mode).Cells(); ++cell) {
                const TDateTime first = page.CellDate(cell);
                // A neighbour's days come again on the next page.
                if (first == NoDate || first <= lastSeen)
                    continue;
                const std::int32_t id = CalendarPartId(page, Cell(cell));
                ASSERT_GT(id, run.last) << run.kind << " " << Text(first);
                if (run.first == 0)
                    run.first = id;
                run.last = id;
                lastSeen = first;
            }
        }
    };
    const int years = CalendarLastYear - CalendarFirstYear + 1;
    Run days{"day", 0, 0}, months{"month", 0, 0}, decades{"year", 0, 0};
    walk(days, CalendarMode::Month, years * 12,
         [](int i) { return D(CalendarFirstYear + i / 12, static_cast<unsigned>(i % 12) + 1, 1); });
    walk(months, CalendarMode::Year, years, [](int i) { return D(CalendarFirstYear + i, 1, 1); });
    walk(decades, CalendarMode::Decade, years / 10, [](int i) { return D(CalendarFirstYear + 10 * i, 1, 1); });
    EXPECT_EQ(days.last - days.first + 1, static_cast<std::int32_t>(CalendarLastDay - CalendarFirstDay) + 2)
        << "every day from 31 December 1899 on";
    EXPECT_EQ(months.last - months.first + 1, years * 12);
    EXPECT_EQ(decades.last - decades.first + 1, years + 1) << "every year from 1899 on";
    runs.insert(runs.end(), {days, months, decades});
    for (std::size_t a = 0; a < runs.size(); ++a) {
        EXPECT_GT(runs[a].first, 0) << runs[a].kind;
        for (std::size_t b = a + 1; b < runs.size(); ++b)
            EXPECT_TRUE(runs[a].last < runs[b].first || runs[b].last < runs[a].first)
                << runs[a].kind << " " << runs[a].first << ".." << runs[a].last << " meets " << runs[b].kind << " "
                << runs[b].first << ".." << runs[b].last;
    }
}
