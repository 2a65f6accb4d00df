#include "calendar/CalendarModel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

// Beside the enum, where the test macros find it.
static std::ostream& operator<<(std::ostream& out, CalendarKey key) { return out << "key " << static_cast<int>(key); }

namespace {

TDateTime D(int y, unsigned m, unsigned d) { return EncodeDate(y, m, d); }

std::string Text(TDateTime day)
{
    if (day == NoDate)
        return "none";
    const DecodedDate d = DecodeDate(day);
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

CalendarModel ShowingMode(TDateTime focused, CalendarMode mode)
{
    CalendarModel model(focused);
    while (model.Mode() != mode)
        model.ZoomOut();
    return model;
}

}

TEST(CalendarModel, MonthGridStartsOnTheSundayOnOrBeforeTheFirst)
{
    struct Case {
        int year;
        unsigned month;
        int firstCell; // where the 1st sits: its weekday, Sunday 0
        TDateTime cell0;
        TDateTime cell41;
    };
    const Case cases[] = {
        {2026, 2, 0, D(2026, 2, 1), D(2026, 3, 14)}, // the 1st on a Sunday opens the grid
        {2026, 10, 4, D(2026, 9, 27), D(2026, 11, 7)},
        {2024, 2, 4, D(2024, 1, 28), D(2024, 3, 9)}, // leap February
        {2027, 1, 5, D(2026, 12, 27), D(2027, 2, 6)},
        {1899, 12, 5, D(1899, 11, 26), D(1900, 1, 6)},
        {2000, 1, 6, D(1999, 12, 26), D(2000, 2, 5)},
        {1, 1, 1, NoDate, D(1, 2, 10)},         // the Sunday before is outside the range
        {9999, 12, 3, D(9999, 11, 28), NoDate}, // so is January 10000
    };
    for (const Case& c : cases) {
        const CalendarModel model(D(c.year, c.month, 15));
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(model.PeriodStart(), D(c.year, c.month, 1));
        EXPECT_EQ(model.DayCell(D(c.year, c.month, 1)), c.firstCell);
        EXPECT_EQ(model.CellDate(c.firstCell), D(c.year, c.month, 1));
        EXPECT_EQ(Text(model.CellDate(0)), Text(c.cell0));
        EXPECT_EQ(Text(model.CellDate(41)), Text(c.cell41));
        EXPECT_EQ(model.IsOutsidePeriod(c.firstCell - 1), c.firstCell > 0 && c.cell0 != NoDate);
        EXPECT_FALSE(model.IsOutsidePeriod(c.firstCell));
        EXPECT_TRUE(model.IsOutsidePeriod(41) || c.cell41 == NoDate);
        for (int cell = 1; cell < GridOf(CalendarMode::Month).Cells(); ++cell) {
            if (model.CellDate(cell - 1) != NoDate && model.CellDate(cell) != NoDate) {
                ASSERT_EQ(model.CellDate(cell), model.CellDate(cell - 1) + 1) << cell;
            }
        }
    }
}

TEST(CalendarModel, DaysOfOtherMonthsHaveNoCell)
{
    const CalendarModel model(D(2026, 10, 6));
    EXPECT_EQ(model.DayCell(D(2026, 9, 27)), 0);
    EXPECT_EQ(model.DayCell(D(2026, 9, 26)), -1);
    EXPECT_EQ(model.DayCell(D(2026, 11, 8)), -1);
    EXPECT_EQ(model.DayCell(D(2026, 10, 6) + 0.75), 9); // a time of day is on the same day
    EXPECT_EQ(ShowingMode(D(2026, 10, 6), CalendarMode::Year).DayCell(D(2026, 10, 6)), -1);
}

TEST(CalendarModel, KeysMoveTheFocusAcrossMonthsAndYearsWithinTheRange)
{
    struct Case {
        TDateTime from;
        CalendarKey key;
        TDateTime to;
    };
    const Case cases[] = {
        {D(2026, 1, 31), CalendarKey::Right, D(2026, 2, 1)},
        {D(2026, 1, 1), CalendarKey::Left, D(2025, 12, 31)},
        {D(2024, 2, 25), CalendarKey::Down, D(2024, 3, 3)},
        {D(2024, 3, 3), CalendarKey::Up, D(2024, 2, 25)},
        {D(2026, 12, 29), CalendarKey::Down, D(2027, 1, 5)},
        {D(2024, 1, 31), CalendarKey::PageDown, D(2024, 2, 29)},
        {D(2023, 3, 31), CalendarKey::PageUp, D(2023, 2, 28)},
        {D(2026, 12, 15), CalendarKey::PageDown, D(2027, 1, 15)},
        {D(2026, 1, 15), CalendarKey::PageUp, D(2025, 12, 15)},
        {D(2024, 2, 17), CalendarKey::Home, D(2024, 2, 1)},
        {D(2024, 2, 17), CalendarKey::End, D(2024, 2, 29)},
        {D(2100, 2, 17), CalendarKey::End, D(2100, 2, 28)},
        {D(1, 1, 1), CalendarKey::Left, D(1, 1, 1)},
        {D(1, 1, 5), CalendarKey::Up, D(1, 1, 1)},
        {D(1, 1, 20), CalendarKey::PageUp, D(1, 1, 20)},
        {D(9999, 12, 31), CalendarKey::Right, D(9999, 12, 31)},
        {D(9999, 12, 28), CalendarKey::Down, D(9999, 12, 31)},
        {D(9999, 12, 5), CalendarKey::PageDown, D(9999, 12, 5)},
    };
    for (const Case& c : cases) {
        CalendarModel model(c.from);
        EXPECT_FALSE(model.PressKey(c.key)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(Text(model.Focused()), Text(c.to)) << Text(c.from) << " " << c.key;
        const DecodedDate to = DecodeDate(c.to);
        EXPECT_EQ(model.PeriodStart(), D(to.Year, to.Month, 1)) << "the view follows the focus";
        EXPECT_EQ(model.Selected(), NoDate);
    }
}

TEST(CalendarModel, EnterAndSpaceSelectTheFocusedDay)
{
    CalendarModel model(D(2026, 10, 6));
    EXPECT_TRUE(model.PressKey(CalendarKey::Enter));
    EXPECT_EQ(model.Selected(), D(2026, 10, 6));
    model.PressKey(CalendarKey::Right);
    EXPECT_EQ(model.Selected(), D(2026, 10, 6)) << "moving the focus keeps the selection";
    EXPECT_TRUE(model.PressKey(CalendarKey::Space));
    EXPECT_EQ(model.Selected(), D(2026, 10, 7));
}

TEST(CalendarModel, ClickSelectsAnyShownDay)
{
    CalendarModel model(D(2026, 10, 6));
    EXPECT_TRUE(model.ClickCell(model.DayCell(D(2026, 10, 6))));
    EXPECT_EQ(model.Selected(), D(2026, 10, 6));
    EXPECT_TRUE(model.ClickCell(model.DayCell(D(2026, 10, 20))));
    EXPECT_EQ(model.Selected(), D(2026, 10, 20)) << "one selected day at most";

    // A day of the next month is selectable and brings its month into view.
    EXPECT_TRUE(model.ClickCell(model.DayCell(D(2026, 11, 2))));
    EXPECT_EQ(model.Selected(), D(2026, 11, 2));
    EXPECT_EQ(model.PeriodStart(), D(2026, 11, 1));
    EXPECT_EQ(model.Focused(), D(2026, 11, 2));


    CalendarModel first(D(1, 1, 1));
    EXPECT_FALSE(first.ClickCell(0)) << "the cell before 1 January 0001 is empty";
    EXPECT_FALSE(first.ClickCell(GridOf(CalendarMode::Month).Cells()));
    EXPECT_EQ(first.Selected(), NoDate);
}

TEST(CalendarModel, ZoomsOutFromTheTitleAndInFromACell)
{
    CalendarModel model(D(2026, 3, 31));
    model.ZoomOut();
    EXPECT_EQ(model.Mode(), CalendarMode::Year);
    EXPECT_EQ(model.PeriodStart(), D(2026, 1, 1));
    EXPECT_EQ(model.FocusedCell(), 2);
    model.ZoomOut();
    EXPECT_EQ(model.Mode(), CalendarMode::Decade);
    EXPECT_EQ(model.PeriodStart(), D(2020, 1, 1));
    EXPECT_EQ(model.FocusedCell(), 7);
    EXPECT_EQ(model.CellDate(0), D(2019, 1, 1));
    EXPECT_EQ(model.CellDate(11), D(2030, 1, 1));
    EXPECT_TRUE(model.IsOutsidePeriod(0) && model.IsOutsidePeriod(11) && !model.IsOutsidePeriod(1));
    model.ZoomOut();
    EXPECT_EQ(model.Mode(), CalendarMode::Decade) << "the decade is the widest view";

    EXPECT_FALSE(model.ClickCell(11));
    EXPECT_EQ(model.Mode(), CalendarMode::Year);
    EXPECT_EQ(model.PeriodStart(), D(2030, 1, 1));
    EXPECT_FALSE(model.ClickCell(1));
    EXPECT_EQ(model.Mode(), CalendarMode::Month);
    EXPECT_EQ(model.Focused(), D(2030, 2, 28)) << "the focused day is kept where February allows";
    EXPECT_EQ(model.Selected(), NoDate);
}

TEST(CalendarModel, CellHoldingADayFollowsTheView)
{
    CalendarModel model(D(2026, 10, 6));
    EXPECT_EQ(model.CellHolding(D(2026, 10, 6) + 0.5), model.DayCell(D(2026, 10, 6)));
    EXPECT_EQ(model.CellHolding(D(2026, 9, 27)), 0);
    EXPECT_EQ(model.CellHolding(D(2026, 12, 1)), -1);
    EXPECT_EQ(model.CellHolding(NoDate), -1);
    model.ZoomOut();
    EXPECT_EQ(model.CellHolding(D(2026, 12, 31)), 11);
    EXPECT_EQ(model.CellHolding(D(2027, 1, 1)), -1);
    model.ZoomOut();
    EXPECT_EQ(model.CellHolding(D(2019, 5, 5)), 0);
    EXPECT_EQ(model.CellHolding(D(2030, 12, 31)), 11);
    EXPECT_EQ(model.CellHolding(D(2031, 1, 1)), -1);
    EXPECT_EQ(ShowingMode(D(3, 6, 1), CalendarMode::Decade).CellHolding(D(1, 1, 1)), 2);
}

TEST(CalendarModel, KeysInTheYearAndDecadeViews)
{
    struct Case {
        CalendarMode mode;
        TDateTime from;
        CalendarKey key;
        TDateTime to;
        CalendarMode after;
    };
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Year, D(2026, 1, 31), CalendarKey::Left, D(2025, 12, 31), Year},
        {Year, D(2026, 1, 31), CalendarKey::Right, D(2026, 2, 28), Year},
        {Year, D(2026, 10, 6), CalendarKey::Down, D(2027, 2, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::PageUp, D(2025, 10, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::Home, D(2026, 1, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::End, D(2026, 12, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::Enter, D(2026, 10, 6), CalendarMode::Month},
        {Decade, D(2026, 10, 6), CalendarKey::Up, D(2022, 10, 6), Decade},
        {Decade, D(2026, 10, 6), CalendarKey::PageDown, D(2036, 10, 6), Decade},
        {Decade, D(2026, 10, 6), CalendarKey::Home, D(2020, 10, 6), Decade},
        {Decade, D(2026, 10, 6), CalendarKey::End, D(2029, 10, 6), Decade},
        {Decade, D(5, 10, 6), CalendarKey::Home, D(1, 10, 6), Decade},
        {Decade, D(2024, 2, 29), CalendarKey::Space, D(2024, 2, 29), Year},
        {Decade, D(2, 3, 4), CalendarKey::Up, D(1, 1, 4), Decade},
        {Decade, D(9998, 3, 4), CalendarKey::Right, D(9999, 3, 4), Decade},
        {Decade, D(9998, 3, 4), CalendarKey::Down, D(9999, 12, 4), Decade},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(c.from, c.mode);
        EXPECT_FALSE(model.PressKey(c.key)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(Text(model.Focused()), Text(c.to)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(model.Mode(), c.after) << Text(c.from) << " " << c.key;
        EXPECT_EQ(model.Selected(), NoDate);
    }
}

TEST(CalendarModel, PreviousAndNextMoveByTheViewsPeriodAndStopAtTheEnds)
{
    struct Case {
        CalendarMode mode;
        TDateTime from;
        bool next;
        TDateTime periodStart;
        bool canGoOn;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Month, D(2026, 1, 31), false, D(2025, 12, 1), true},
        {Month, D(2026, 1, 31), true, D(2026, 2, 1), true},
        {Month, D(1, 2, 3), false, D(1, 1, 1), false},
        {Month, D(1, 1, 3), false, D(1, 1, 1), false},
        {Month, D(9999, 12, 3), true, D(9999, 12, 1), false},
        {Year, D(2026, 5, 5), false, D(2025, 1, 1), true},
        {Year, D(2, 5, 5), false, D(1, 1, 1), false},
        {Year, D(9999, 5, 5), true, D(9999, 1, 1), false},
        {Decade, D(2026, 5, 5), true, D(2030, 1, 1), true},
        {Decade, D(15, 5, 5), false, D(0, 1, 1), false},
        {Decade, D(9991, 5, 5), true, D(9990, 1, 1), false},
    };
    for (const Case& c : cases) {
        CalendarModel model(c.from);
        model.SetDate(c.from);
        while (model.Mode() != c.mode)
            model.ZoomOut();
        c.next ? model.GoNext() : model.GoPrevious();
        SCOPED_TRACE(Text(c.from) + (c.next ? " next" : " previous"));
        EXPECT_EQ(Text(model.PeriodStart()), Text(c.periodStart));
        EXPECT_EQ(c.next ? model.CanGoNext() : model.CanGoPrevious(), c.canGoOn);
        EXPECT_EQ(model.Mode(), c.mode);
        EXPECT_EQ(model.Selected(), c.from) << "navigation leaves the selection alone";
    }
}

TEST(CalendarModel, TheFirstDecadeStartsWithYearOne)
{
    CalendarModel model = ShowingMode(D(3, 6, 1), CalendarMode::Decade);
    EXPECT_EQ(model.CellDate(0), NoDate);
    EXPECT_EQ(model.CellDate(1), NoDate);
    EXPECT_EQ(model.CellDate(2), D(1, 1, 1));
    EXPECT_FALSE(model.ClickCell(1));
    EXPECT_EQ(model.Mode(), CalendarMode::Decade) << "an empty cell does nothing";
}

// From today's month a person can reach and pick a day before 1900 with
// clicks alone: title twice, back through the decades, then down again.
TEST(CalendarModel, ADayBefore1900CanBePickedByClicks)
{
    CalendarModel model(D(2026, 12, 15));
    model.ZoomOut();
    model.ZoomOut();
    while (model.DecadeStart() > 1890)
        model.GoPrevious();
    EXPECT_FALSE(model.ClickCell(10)); // 1899
    EXPECT_FALSE(model.ClickCell(11)); // December
    ASSERT_EQ(model.PeriodStart(), D(1899, 12, 1));
    EXPECT_TRUE(model.ClickCell(model.DayCell(D(1899, 12, 31))));
    EXPECT_EQ(model.Selected(), D(1899, 12, 31));
}

TEST(CalendarModel, SetDateAndAddSelectedDateReportOnlyRealChanges)
{
    struct Case {
        const char* name;
        TDateTime selectedBefore;
        bool add;
        TDateTime day;
        bool changed;
        TDateTime selectedAfter;
    };
    const TDateTime day = D(2026, 10, 6);
    const TDateTime other = D(1850, 7, 4);
    const Case cases[] = {
        {"set another", day, false, other, true, other},
        {"set the same", day, false, day, false, day},
        {"set the same with a time of day", day, false, day + 0.5, false, day},
        {"set when none", NoDate, false, day, true, day},
        {"set no date clears", day, false, NoDate, true, NoDate},
        {"set no date when none", NoDate, false, NoDate, false, NoDate},
        {"add another", day, true, other, true, other},
        {"add the same", day, true, day, false, day},
        {"add when none", NoDate, true, day, true, day},
        {"add no date when none", NoDate, true, NoDate, false, NoDate},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(D(2000, 1, 1), CalendarMode::Decade);
        model.SetDate(c.selectedBefore);
        model.ZoomOut();
        const CalendarMode modeBefore = model.Mode();
        EXPECT_EQ(c.add ? model.AddSelectedDate(c.day) : model.SetDate(c.day), c.changed) << c.name;
        EXPECT_EQ(model.Selected(), c.selectedAfter) << c.name;
        if (c.add && !c.changed) {
            EXPECT_EQ(model.Mode(), modeBefore) << c.name << ": adding the selected day changes nothing";
        } else if (c.selectedAfter != NoDate) {
            EXPECT_EQ(model.Mode(), CalendarMode::Month) << c.name;
            EXPECT_EQ(model.Focused(), c.selectedAfter) << c.name;
        }
    }
}

TEST(CalendarModel, DayOfWeekIsSundayFirst)
{
    const std::pair<TDateTime, int> cases[] = {
        {0.0, 6}, {1.0, 0}, {-1.0, 5}, {D(2026, 10, 6), 2}, {D(1, 1, 1), 1}, {D(9999, 12, 31), 5}, {D(2000, 1, 1) + 0.9, 6},
    };
    for (const auto& [day, weekday] : cases)
        EXPECT_EQ(DayOfWeek(day), weekday) << Text(day);
}

TEST(CalendarModel, OffersYearOneToYear9999)
{
    EXPECT_EQ(CalendarFirstDay, D(1, 1, 1));
    EXPECT_EQ(CalendarLastDay, D(9999, 12, 31));
    EXPECT_EQ(CalendarModel(D(-5, 1, 1)).Focused(), CalendarFirstDay);
    EXPECT_EQ(CalendarModel(D(12000, 1, 1)).Focused(), CalendarLastDay);
    EXPECT_EQ(CalendarModel(D(2026, 10, 6) + 0.5).Focused(), D(2026, 10, 6));
}

TEST(CalendarModel, PickingTheSelectedDayAgainKeepsAndReportsIt)
{
    CalendarModel model(D(2026, 10, 6));
    model.SetDate(D(2026, 10, 6));
    EXPECT_TRUE(model.ClickCell(model.DayCell(D(2026, 10, 6))));
    EXPECT_EQ(model.Selected(), D(2026, 10, 6));
    EXPECT_TRUE(model.PressKey(CalendarKey::Enter));
    EXPECT_TRUE(model.PressKey(CalendarKey::Space));
    EXPECT_EQ(model.Selected(), D(2026, 10, 6));

    // Shown selected since yesterday: the day shown is the day reported.
    CalendarModel overnight(D(2026, 12, 31));
    overnight.SetDate(D(2026, 12, 31));
    EXPECT_TRUE(overnight.Activate({CalendarHitPart::Cell, overnight.DayCell(D(2026, 12, 31))}));
    EXPECT_EQ(overnight.Selected(), D(2026, 12, 31));
}

namespace {

CalendarHit CellOf(const CalendarModel& model, TDateTime day) { return {CalendarHitPart::Cell, model.DayCell(day)}; }

constexpr CalendarHit Previous{CalendarHitPart::Previous};
constexpr CalendarHit Next{CalendarHitPart::Next};
constexpr CalendarHit Title{CalendarHitPart::Title};
constexpr CalendarHit Outside{};

}

// A pointer gesture as a list of steps; the release's result is what counts.
TEST(CalendarModel, APickHappensOnReleaseOverThePressedDayOnly)
{
    enum class Step { Down, Move, Up, Cancel, Leave, Wheel };
    struct Case {
        const char* name;
        std::vector<std::pair<Step, TDateTime>> steps; // the day under the pointer, NoDate for outside
        bool picked;
    };
    const TDateTime day = D(2026, 10, 14);
    const TDateTime other = D(2026, 10, 15);
    const Case cases[] = {
        {"press and release on the day", {{Step::Down, day}, {Step::Up, day}}, true},
        {"press alone", {{Step::Down, day}}, false},
        {"release on another day", {{Step::Down, day}, {Step::Move, other}, {Step::Up, other}}, false},
        {"drag off and back", {{Step::Down, day}, {Step::Move, other}, {Step::Move, day}, {Step::Up, day}}, true},
        {"drag out of the control", {{Step::Down, day}, {Step::Leave, NoDate}, {Step::Up, NoDate}}, false},
        {"capture lost", {{Step::Down, day}, {Step::Cancel, day}, {Step::Up, day}}, false},
        {"view moved while held", {{Step::Down, day}, {Step::Wheel, day}, {Step::Up, day}}, false},
        {"release without a press", {{Step::Move, day}, {Step::Up, day}}, false},
    };
    for (const Case& c : cases) {
        CalendarModel model(D(2026, 10, 6));
        model.SetDate(D(2026, 10, 6));
        bool picked = false;
        // Cells are places on the screen: where the day was when the gesture began.
        const CalendarModel start = model;
        for (const auto& [step, at] : c.steps) {
            const CalendarHit hit = at == NoDate ? Outside : CellOf(start, at);
            switch (step) {
            case Step::Down: model.PointerDown(hit); break;
            case Step::Move: model.PointerMove(hit); break;
            case Step::Up: picked = model.PointerUp(hit); break;
            case Step::Cancel: model.PointerCancel(); break;
            case Step::Leave: model.PointerLeave(); break;
            case Step::Wheel: model.Wheel(-WheelNotch); break;
            }
        }
        EXPECT_EQ(picked, c.picked) << c.name;
        EXPECT_EQ(Text(model.Selected()), Text(c.picked ? day : D(2026, 10, 6))) << c.name;
    }
}

TEST(CalendarModel, HeaderButtonsActOnReleaseLikePushButtons)
{
    CalendarModel model(D(2026, 10, 6));
    model.PointerDown(Next);
    EXPECT_EQ(model.PeriodStart(), D(2026, 10, 1)) << "nothing on the press";
    EXPECT_TRUE(model.IsPressed());
    model.PointerMove(Title);
    EXPECT_FALSE(model.IsPressed());
    EXPECT_EQ(model.Hot(), Outside) << "nothing else is hot while a press is held";
    model.PointerMove(Next);
    EXPECT_FALSE(model.PointerUp(Next));
    EXPECT_EQ(model.PeriodStart(), D(2026, 11, 1));
    // Each click of a double-click on a push button counts.
    model.PointerDoubleClick(Next);
    model.PointerUp(Next);
    EXPECT_EQ(model.PeriodStart(), D(2026, 12, 1));

    model.PointerDown(Title);
    model.PointerUp(Title);
    EXPECT_EQ(model.Mode(), CalendarMode::Year);
    model.PointerDown(Previous);
    model.PointerMove(Outside);
    model.PointerUp(Outside);
    EXPECT_EQ(model.PeriodStart(), D(2026, 1, 1)) << "released elsewhere";
}

TEST(CalendarModel, DoubleClickZoomsInOnceAndPicksADayOnce)
{
    // In the year view the second press of a double-click falls on a day of
    // the month the first one opened.
    CalendarModel model = ShowingMode(D(2026, 10, 6), CalendarMode::Year);
    model.SetDate(D(2026, 10, 6));
    model.ZoomOut();
    const CalendarHit march{CalendarHitPart::Cell, 2};
    model.PointerDown(march);
    EXPECT_FALSE(model.PointerUp(march));
    ASSERT_EQ(model.Mode(), CalendarMode::Month);
    ASSERT_EQ(model.PeriodStart(), D(2026, 3, 1));
    model.PointerDoubleClick(march);
    EXPECT_FALSE(model.IsPressed());
    EXPECT_FALSE(model.PointerUp(march));
    EXPECT_EQ(model.Selected(), D(2026, 10, 6));
    EXPECT_EQ(model.Mode(), CalendarMode::Month);
    // The next click is a click again.
    model.PointerDown(march);
    EXPECT_TRUE(model.PointerUp(march));

    CalendarModel days(D(2026, 10, 6));
    const CalendarHit day = CellOf(days, D(2026, 10, 20));
    days.PointerDown(day);
    EXPECT_TRUE(days.PointerUp(day));
    days.PointerDoubleClick(day);
    EXPECT_FALSE(days.PointerUp(day)) << "picked once";

    // A double-click whose first click did nothing acts as a press.
    CalendarModel dragged(D(2026, 10, 6));
    dragged.PointerDown(CellOf(dragged, D(2026, 10, 20)));
    dragged.PointerUp(Outside);
    dragged.PointerDoubleClick(CellOf(dragged, D(2026, 10, 20)));
    EXPECT_TRUE(dragged.PointerUp(CellOf(dragged, D(2026, 10, 20))));
}

TEST(CalendarModel, HoverMarksWhatWouldActAndMovesNothing)
{
    CalendarModel model(D(1, 1, 20));
    model.SetDate(D(1, 1, 20));
    const CalendarHit day = CellOf(model, D(1, 1, 5));
    model.PointerMove(day);
    EXPECT_EQ(model.Hot(), day);
    EXPECT_FALSE(model.IsPressed());
    model.PointerMove({CalendarHitPart::Cell, 0});
    EXPECT_EQ(model.Hot(), Outside) << "the empty cell before 1 January 0001";
    model.PointerMove(Previous);
    EXPECT_EQ(model.Hot(), Outside) << "nothing before year 1";
    model.PointerMove(Next);
    EXPECT_EQ(model.Hot(), Next);
    model.PointerLeave();
    EXPECT_EQ(model.Hot(), Outside);
    EXPECT_EQ(model.Selected(), D(1, 1, 20));
    EXPECT_EQ(model.Focused(), D(1, 1, 20));
}

TEST(CalendarModel, ZoomKeysAndFarPagesInEveryView)
{
    struct Case {
        CalendarMode mode;
        TDateTime from;
        CalendarKey key;
        TDateTime to;
        CalendarMode after;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Month, D(2026, 10, 6), CalendarKey::ZoomOut, D(2026, 10, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::ZoomOut, D(2026, 10, 6), Decade},
        {Decade, D(2026, 10, 6), CalendarKey::ZoomOut, D(2026, 10, 6), Decade},
        {Decade, D(2026, 10, 6), CalendarKey::ZoomIn, D(2026, 10, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::ZoomIn, D(2026, 10, 6), Month},
        {Month, D(2026, 10, 6), CalendarKey::ZoomIn, D(2026, 10, 6), Month},
        {Month, D(2024, 2, 29), CalendarKey::PageUpFar, D(2023, 2, 28), Month},
        {Month, D(2026, 10, 6), CalendarKey::PageDownFar, D(2027, 10, 6), Month},
        {Year, D(2026, 10, 6), CalendarKey::PageUpFar, D(2016, 10, 6), Year},
        {Year, D(2026, 10, 6), CalendarKey::PageDownFar, D(2036, 10, 6), Year},
        {Decade, D(2026, 10, 6), CalendarKey::PageUpFar, D(1926, 10, 6), Decade},
        {Decade, D(2026, 10, 6), CalendarKey::PageDownFar, D(2126, 10, 6), Decade},
        {Month, D(1, 5, 6), CalendarKey::PageUpFar, D(1, 1, 6), Month},
        {Decade, D(9950, 10, 6), CalendarKey::PageDownFar, D(9999, 12, 6), Decade},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(c.from, c.mode);
        model.SetDate(D(2000, 1, 1));
        while (model.Mode() != c.mode)
            model.ZoomOut();
        model.GoTo(c.from);
        while (model.Mode() != c.mode)
            model.ZoomOut();
        EXPECT_FALSE(model.PressKey(c.key)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(Text(model.Focused()), Text(c.to)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(model.Mode(), c.after) << Text(c.from) << " " << c.key;
        EXPECT_EQ(model.Selected(), D(2000, 1, 1)) << "navigating never picks";
    }
}

TEST(CalendarModel, WheelMovesAPeriodPerNotchAndAddsUpFineSteps)
{
    struct Case {
        const char* name;
        CalendarMode mode;
        std::vector<int> deltas;
        TDateTime periodStart;
    };
    const Case cases[] = {
        {"one notch away", CalendarMode::Month, {WheelNotch}, D(2026, 9, 1)},
        {"one notch towards", CalendarMode::Month, {-WheelNotch}, D(2026, 11, 1)},
        {"three thirds", CalendarMode::Month, {40, 40, 40}, D(2026, 9, 1)},
        {"two thirds", CalendarMode::Month, {40, 40}, D(2026, 10, 1)},
        {"two notches at once", CalendarMode::Month, {2 * WheelNotch}, D(2026, 8, 1)},
        {"back and forth", CalendarMode::Month, {60, -60, -60}, D(2026, 11, 1)},
        {"a year in the year view", CalendarMode::Year, {WheelNotch}, D(2025, 1, 1)},
        {"a decade in the decade view", CalendarMode::Decade, {-WheelNotch}, D(2030, 1, 1)},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(D(2026, 10, 6), c.mode);
        for (const int delta : c.deltas)
            model.Wheel(delta);
        EXPECT_EQ(Text(model.PeriodStart()), Text(c.periodStart)) << c.name;
        EXPECT_EQ(model.Mode(), c.mode) << c.name;
        EXPECT_EQ(model.Selected(), NoDate) << c.name;
    }
}

TEST(CalendarModel, GoToShowsTheDaysMonthAndKeepsTheSelection)
{
    CalendarModel model = ShowingMode(D(1850, 7, 4), CalendarMode::Decade);
    model.SetDate(D(1850, 7, 4));
    model.ZoomOut();
    model.ZoomOut();
    model.GoTo(D(2026, 12, 15));
    EXPECT_EQ(model.Mode(), CalendarMode::Month);
    EXPECT_EQ(model.Focused(), D(2026, 12, 15));
    EXPECT_EQ(model.PeriodStart(), D(2026, 12, 1));
    EXPECT_EQ(model.Selected(), D(1850, 7, 4));
}
