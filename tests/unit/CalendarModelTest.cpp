#include "calendar/CalendarModel.h"
#include "calendar/CalendarPointer.h"
#include "tests/unit/CalendarTestDays.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace calendar_test;

// Beside the enum, where the test macros find it.
static std::ostream& operator<<(std::ostream& out, CalendarKey key) { return out << "key " << static_cast<int>(key); }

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
        {D(1900, 1, 1), CalendarKey::Left, D(1900, 1, 1)},
        {D(1900, 1, 5), CalendarKey::Up, D(1900, 1, 1)},
        {D(1900, 1, 20), CalendarKey::PageUp, D(1900, 1, 20)},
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

    CalendarModel first(D(1900, 1, 1));
    EXPECT_FALSE(first.ClickCell(0)) << "31 December 1899 is shown, but before the range";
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
        {Decade, D(1905, 10, 6), CalendarKey::Home, D(1900, 10, 6), Decade},
        {Decade, D(2024, 2, 29), CalendarKey::Space, D(2024, 2, 29), Year},
        {Decade, D(1902, 3, 4), CalendarKey::Up, D(1900, 3, 4), Decade},
        {Decade, D(9998, 3, 4), CalendarKey::Right, D(9999, 3, 4), Decade},
        {Decade, D(9998, 3, 4), CalendarKey::Down, D(9999, 3, 4), Decade},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(c.from, c.mode);
        EXPECT_FALSE(model.PressKey(c.key)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(Text(model.Focused()), Text(c.to)) << Text(c.from) << " " << c.key;
        EXPECT_EQ(model.Mode(), c.after) << Text(c.from) << " " << c.key;
        EXPECT_EQ(model.Selected(), NoDate);
    }
}

// The arrow buttons and the wheel alike; at an end of the range the focused
// day, month and year stay as they were.
TEST(CalendarModel, PreviousAndNextMoveByTheViewsPeriodAndStopAtTheEnds)
{
    struct Case {
        CalendarMode mode;
        TDateTime from;
        bool next;
        TDateTime periodStart;
        bool canGoOn;
        TDateTime focused;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Month, D(2026, 1, 31), false, D(2025, 12, 1), true, D(2025, 12, 31)},
        {Month, D(2026, 1, 31), true, D(2026, 2, 1), true, D(2026, 2, 28)},
        {Month, D(1900, 2, 3), false, D(1900, 1, 1), false, D(1900, 1, 3)},
        {Month, D(1900, 1, 3), false, D(1900, 1, 1), false, D(1900, 1, 3)},
        {Month, D(9999, 12, 3), true, D(9999, 12, 1), false, D(9999, 12, 3)},
        {Year, D(2026, 5, 5), false, D(2025, 1, 1), true, D(2025, 5, 5)},
        {Year, D(1901, 5, 5), false, D(1900, 1, 1), false, D(1900, 5, 5)},
        {Year, D(9999, 5, 5), true, D(9999, 1, 1), false, D(9999, 5, 5)},
        {Decade, D(2026, 5, 5), true, D(2030, 1, 1), true, D(2036, 5, 5)},
        {Decade, D(1915, 5, 5), false, D(1900, 1, 1), false, D(1905, 5, 5)},
        {Decade, D(9991, 5, 5), true, D(9990, 1, 1), false, D(9991, 5, 5)},
    };
    using Way = std::function<void(CalendarModel&, CalendarPointer&, bool next)>;
    const std::pair<const char*, Way> ways[] = {
        {"call", [](CalendarModel& m, CalendarPointer&, bool next) { next ? m.GoNext() : m.GoPrevious(); }},
        {"arrow",
         [](CalendarModel&, CalendarPointer& p, bool next) {
             const CalendarHit arrow{next ? CalendarHitPart::Next : CalendarHitPart::Previous};
             p.Down(arrow);
             p.Up(arrow);
         }},
        {"wheel", [](CalendarModel&, CalendarPointer& p, bool next) { p.Wheel(next ? -WheelNotch : WheelNotch); }},
    };
    for (const Case& c : cases)
        for (const auto& [name, way] : ways) {
            CalendarModel model(c.from);
            model.SetDate(c.from);
            while (model.Mode() != c.mode)
                model.ZoomOut();
            CalendarPointer pointer(model);
            way(model, pointer, c.next);
            SCOPED_TRACE(Text(c.from) + (c.next ? " next by " : " previous by ") + name);
            EXPECT_EQ(Text(model.PeriodStart()), Text(c.periodStart));
            EXPECT_EQ(Text(model.Focused()), Text(c.focused));
            EXPECT_EQ(c.next ? model.CanGoNext() : model.CanGoPrevious(), c.canGoOn);
            EXPECT_EQ(model.Mode(), c.mode);
            EXPECT_EQ(model.Selected(), c.from) << "navigation leaves the selection alone";
        }
}

TEST(CalendarModel, TheYearBeforeTheFirstDecadeDoesNothing)
{
    CalendarModel model = ShowingMode(D(1903, 6, 1), CalendarMode::Decade);
    ASSERT_EQ(model.CellDate(0), D(1899, 1, 1));
    EXPECT_FALSE(model.ClickCell(0));
    EXPECT_EQ(model.Mode(), CalendarMode::Decade) << "an empty cell does nothing";
}

// Every way to move, tried at the start of the range in each view: the view
// stays in the range, the focus on a day of it, and nothing is picked.
TEST(CalendarModel, NoWayToMoveGoesBefore1900)
{
    using Move = std::function<void(CalendarModel&, CalendarPointer&)>;
    const auto key = [](CalendarKey k) { return Move([k](CalendarModel& m, CalendarPointer&) { m.PressKey(k); }); };
    const Move previous = [](CalendarModel& m, CalendarPointer&) { m.GoPrevious(); };
    const Move wheelBack = [](CalendarModel&, CalendarPointer& p) { p.Wheel(3 * WheelNotch); };
    const Move pressPrevious = [](CalendarModel&, CalendarPointer& p) {
        p.Down({CalendarHitPart::Previous});
        p.Up({CalendarHitPart::Previous});
    };
    const Move clickFirstCell = [](CalendarModel&, CalendarPointer& p) {
        p.Down({CalendarHitPart::Cell, 0});
        p.Up({CalendarHitPart::Cell, 0});
    };
    const Move goTo1850 = [](CalendarModel& m, CalendarPointer&) { m.GoTo(D(1850, 7, 4)); };
    struct Case {
        const char* name;
        CalendarMode mode;
        TDateTime from;
        Move move;
        TDateTime focused;
        CalendarMode after;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {"Left", Month, D(1900, 1, 1), key(CalendarKey::Left), D(1900, 1, 1), Month},
        {"Up", Month, D(1900, 1, 3), key(CalendarKey::Up), D(1900, 1, 1), Month},
        {"Page Up", Month, D(1900, 1, 15), key(CalendarKey::PageUp), D(1900, 1, 15), Month},
        {"Ctrl+Page Up", Month, D(1900, 9, 15), key(CalendarKey::PageUpFar), D(1900, 1, 15), Month},
        {"Previous", Month, D(1900, 1, 15), previous, D(1900, 1, 15), Month},
        {"Previous pressed", Month, D(1900, 1, 15), pressPrevious, D(1900, 1, 15), Month},
        {"wheel", Month, D(1900, 2, 15), wheelBack, D(1900, 1, 15), Month},
        {"31 December 1899 clicked", Month, D(1900, 1, 15), clickFirstCell, D(1900, 1, 15), Month},
        {"Left", Year, D(1900, 1, 15), key(CalendarKey::Left), D(1900, 1, 15), Year},
        {"Up", Year, D(1900, 3, 15), key(CalendarKey::Up), D(1900, 1, 15), Year},
        {"Page Up", Year, D(1900, 6, 15), key(CalendarKey::PageUp), D(1900, 1, 15), Year},
        {"Ctrl+Page Up", Year, D(1905, 6, 15), key(CalendarKey::PageUpFar), D(1900, 1, 15), Year},
        {"Previous", Year, D(1900, 6, 15), previous, D(1900, 6, 15), Year},
        {"wheel", Year, D(1901, 6, 15), wheelBack, D(1900, 6, 15), Year},
        {"Left", Decade, D(1900, 6, 15), key(CalendarKey::Left), D(1900, 6, 15), Decade},
        {"Up", Decade, D(1902, 6, 15), key(CalendarKey::Up), D(1900, 6, 15), Decade},
        {"Home", Decade, D(1905, 6, 15), key(CalendarKey::Home), D(1900, 6, 15), Decade},
        {"Page Up", Decade, D(1905, 6, 15), key(CalendarKey::PageUp), D(1900, 6, 15), Decade},
        {"Ctrl+Page Up", Decade, D(1995, 6, 15), key(CalendarKey::PageUpFar), D(1900, 6, 15), Decade},
        {"Previous", Decade, D(1905, 6, 15), previous, D(1905, 6, 15), Decade},
        {"wheel", Decade, D(1925, 6, 15), wheelBack, D(1905, 6, 15), Decade},
        {"1899 clicked", Decade, D(1905, 6, 15), clickFirstCell, D(1905, 6, 15), Decade},
        {"Ctrl+Home while the clock says 1850", Decade, D(1905, 6, 15), key(CalendarKey::Today), D(1900, 1, 1), Month},
        {"go to 1850", Year, D(1905, 6, 15), goTo1850, D(1900, 1, 1), Month},
    };
    for (const Case& c : cases) {
        CalendarModel model(D(1850, 7, 4));
        model.GoTo(c.from);
        while (model.Mode() != c.mode)
            model.ZoomOut();
        CalendarPointer pointer(model);
        SCOPED_TRACE(std::string(c.name) + " from " + Text(c.from) + " in mode " + std::to_string(static_cast<int>(c.mode)));
        c.move(model, pointer);
        EXPECT_EQ(Text(model.Focused()), Text(c.focused));
        EXPECT_EQ(model.Mode(), c.after);
        EXPECT_GE(model.PeriodStart(), CalendarFirstDay);
        EXPECT_EQ(model.Selected(), NoDate);
        EXPECT_FALSE(model.CanGoPrevious()) << "the period shown is the range's first";
    }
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
    const TDateTime other = D(1950, 7, 4);
    const TDateTime before = D(1899, 12, 31);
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
        {"set a day before the range clears", day, false, before, true, NoDate},
        {"add a day before the range clears", day, true, before, true, NoDate},
        {"set a day before the range when none", NoDate, false, before, false, NoDate},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(D(2000, 1, 1), CalendarMode::Decade);
        model.SetDate(c.selectedBefore);
        model.ZoomOut();
        const CalendarMode modeBefore = model.Mode();
        const TDateTime focusedBefore = model.Focused();
        EXPECT_EQ(c.add ? model.AddSelectedDate(c.day) : model.SetDate(c.day), c.changed) << c.name;
        EXPECT_EQ(model.Selected(), c.selectedAfter) << c.name;
        if (c.add && !c.changed) {
            EXPECT_EQ(model.Mode(), modeBefore) << c.name << ": adding the selected day changes nothing";
        } else if (c.selectedAfter != NoDate) {
            EXPECT_EQ(model.Mode(), CalendarMode::Month) << c.name;
            EXPECT_EQ(model.Focused(), c.selectedAfter) << c.name;
        } else {
            EXPECT_EQ(model.Mode(), modeBefore) << c.name << ": the view stays";
            EXPECT_EQ(model.Focused(), focusedBefore) << c.name;
        }
    }
}

TEST(CalendarModel, Offers1900To9999)
{
    EXPECT_EQ(CalendarFirstDay, D(1900, 1, 1));
    EXPECT_EQ(CalendarLastDay, D(9999, 12, 31));
    EXPECT_EQ(DecodeDate(CalendarFirstDay).Year, CalendarFirstYear);
    EXPECT_EQ(DecodeDate(CalendarLastDay).Year, CalendarLastYear);
    EXPECT_EQ(CalendarModel(D(1850, 1, 1)).Focused(), CalendarFirstDay);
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

// A pointer gesture as a list of steps; the release's result is what counts.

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
        {Month, D(1900, 5, 6), CalendarKey::PageUpFar, D(1900, 1, 6), Month},
        {Decade, D(9950, 10, 6), CalendarKey::PageDownFar, D(9999, 10, 6), Decade},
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

TEST(CalendarModel, GoToShowsTheDaysMonthAndKeepsTheSelection)
{
    CalendarModel model = ShowingMode(D(1950, 7, 4), CalendarMode::Decade);
    model.SetDate(D(1950, 7, 4));
    model.ZoomOut();
    model.ZoomOut();
    model.GoTo(D(2026, 12, 15));
    EXPECT_EQ(model.Mode(), CalendarMode::Month);
    EXPECT_EQ(model.Focused(), D(2026, 12, 15));
    EXPECT_EQ(model.PeriodStart(), D(2026, 12, 1));
    EXPECT_EQ(model.Selected(), D(1950, 7, 4));
}

TEST(CalendarModel, EscZoomsInFromYearAndDecadeAndIsLeftToTheWindowInTheMonthView)
{
    struct Case {
        CalendarMode mode;
        bool taken;
        CalendarMode after;
    };
    const Case cases[] = {
        {CalendarMode::Decade, true, CalendarMode::Year},
        {CalendarMode::Year, true, CalendarMode::Month},
        {CalendarMode::Month, false, CalendarMode::Month},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(D(2026, 10, 6), c.mode);
        model.SetDate(D(2026, 10, 20));
        while (model.Mode() != c.mode)
            model.ZoomOut();
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(model.TakesKey(CalendarKey::Escape), c.taken);
        EXPECT_FALSE(model.PressKey(CalendarKey::Escape));
        EXPECT_EQ(model.Mode(), c.after);
        EXPECT_EQ(model.Focused(), D(2026, 10, 20));
        EXPECT_EQ(model.Selected(), D(2026, 10, 20));
    }
    for (const CalendarKey key : {CalendarKey::Enter, CalendarKey::Today, CalendarKey::Home, CalendarKey::PageUpFar})
        EXPECT_TRUE(CalendarModel(D(2026, 10, 6)).TakesKey(key)) << key;
}

TEST(CalendarModel, TodayKeyReturnsToTodaysMonthFromAnyViewAndKeepsTheSelection)
{
    const TDateTime today = D(2026, 10, 6);
    for (const CalendarMode mode : {CalendarMode::Month, CalendarMode::Year, CalendarMode::Decade}) {
        CalendarModel model(today + 0.75);
        model.SetDate(D(2031, 5, 17));
        model.PressKey(CalendarKey::PageDownFar);
        while (model.Mode() != mode)
            model.ZoomOut();
        SCOPED_TRACE(static_cast<int>(mode));
        EXPECT_EQ(model.Today(), today) << "a whole day";
        EXPECT_FALSE(model.PressKey(CalendarKey::Today));
        EXPECT_EQ(model.Mode(), CalendarMode::Month);
        EXPECT_EQ(model.Focused(), today);
        EXPECT_EQ(model.PeriodStart(), D(2026, 10, 1));
        EXPECT_EQ(model.Selected(), D(2031, 5, 17));
    }
}

// The clock moves on, or is set back: only the today mark and the Today key
// follow it.
TEST(CalendarModel, TodayFollowsTheClockAndNothingElseMoves)
{
    CalendarModel model(D(2026, 10, 6) + 0.99);
    model.SetDate(D(2026, 10, 20));
    model.PressKey(CalendarKey::Right);
    model.ZoomOut();
    struct Case {
        TDateTime now;
        bool changed;
        TDateTime today;
    };
    const Case cases[] = {
        {D(2026, 10, 7) + 0.001, true, D(2026, 10, 7)}, // past midnight
        {D(2026, 10, 7) + 0.5, false, D(2026, 10, 7)},  // later the same day
        {D(2026, 9, 30) + 0.5, true, D(2026, 9, 30)},   // the clock set back
        {D(2031, 1, 1), true, D(2031, 1, 1)},           // or far on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Text(c.now));
        EXPECT_EQ(model.SetToday(c.now), c.changed);
        EXPECT_EQ(model.Today(), c.today);
        EXPECT_EQ(model.Selected(), D(2026, 10, 20));
        EXPECT_EQ(model.Focused(), D(2026, 10, 21));
        EXPECT_EQ(model.Mode(), CalendarMode::Year);
    }
    model.PressKey(CalendarKey::Today);
    EXPECT_EQ(model.Focused(), D(2031, 1, 1));
    EXPECT_EQ(model.Mode(), CalendarMode::Month);
}

// A key that cannot move at an end of the range leaves the focused day, its
// month and its year as they were, in every view: what Enter opens next is
// what was shown before the key.
TEST(CalendarModel, AKeyBlockedAtAnEndOfTheRangeMovesNothing)
{
    struct Case {
        CalendarMode mode;
        TDateTime focused;
        CalendarKey key;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Month, D(1900, 1, 1), CalendarKey::Left},     {Month, D(1900, 1, 20), CalendarKey::PageUp},
        {Month, D(9999, 12, 31), CalendarKey::Right},  {Month, D(9999, 12, 5), CalendarKey::PageDown},
        {Year, D(1900, 1, 15), CalendarKey::Left},     {Year, D(9999, 12, 15), CalendarKey::Right},
        {Decade, D(1900, 12, 15), CalendarKey::Left},  {Decade, D(1900, 12, 15), CalendarKey::Up},
        {Decade, D(1900, 12, 15), CalendarKey::PageUp}, {Decade, D(1900, 12, 15), CalendarKey::PageUpFar},
        {Decade, D(1900, 12, 15), CalendarKey::Home},  {Decade, D(9999, 1, 15), CalendarKey::Right},
        {Decade, D(9999, 1, 15), CalendarKey::Down},   {Decade, D(9999, 1, 15), CalendarKey::PageDown},
        {Decade, D(9999, 1, 15), CalendarKey::PageDownFar},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(c.focused, c.mode);
        model.PressKey(c.key);
        EXPECT_EQ(Text(model.Focused()), Text(c.focused)) << static_cast<int>(c.mode) << " " << c.key;
        EXPECT_EQ(model.Mode(), c.mode) << c.key;
    }
    // Enter then opens the month that was focused, not the range's first.
    CalendarModel model = ShowingMode(D(1900, 12, 15), Decade);
    model.PressKey(CalendarKey::Left);
    model.PressKey(CalendarKey::Enter);
    model.PressKey(CalendarKey::Enter);
    EXPECT_EQ(Text(model.Focused()), Text(D(1900, 12, 15)));
    EXPECT_EQ(model.PeriodStart(), D(1900, 12, 1));
}

// Focusing a cell goes where the arrow keys would: a month keeps its day, a
// year its month and day; a cell before the range takes no focus.
TEST(CalendarModel, FocusingACellMovesTheFocusAsTheKeysWould)
{
    struct Case {
        CalendarMode mode;
        TDateTime focused;
        int cell;
        bool moved;
        TDateTime after;
    };
    const auto Month = CalendarMode::Month;
    const auto Year = CalendarMode::Year;
    const auto Decade = CalendarMode::Decade;
    const Case cases[] = {
        {Month, D(2026, 10, 14), 23, true, D(2026, 10, 20)},
        {Month, D(2026, 10, 14), 0, true, D(2026, 9, 27)},
        {Month, D(1900, 1, 14), 0, false, D(1900, 1, 14)},
        {Year, D(2026, 10, 31), 3, true, D(2026, 4, 30)},
        {Decade, D(2024, 2, 29), 4, true, D(2023, 2, 28)},
        {Decade, D(2026, 10, 14), 11, true, D(2030, 10, 14)},
        {Decade, D(1905, 10, 14), 0, false, D(1905, 10, 14)},
    };
    for (const Case& c : cases) {
        CalendarModel model = ShowingMode(c.focused, c.mode);
        EXPECT_EQ(model.FocusCell(c.cell), c.moved) << Text(c.focused) << " cell " << c.cell;
        EXPECT_EQ(Text(model.Focused()), Text(c.after)) << Text(c.focused) << " cell " << c.cell;
        EXPECT_EQ(model.Selected(), NoDate);
    }
}
