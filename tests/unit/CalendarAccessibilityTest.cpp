#include "calendar/CalendarAccessibility.h"
#include "tests/unit/CalendarTestDays.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace calendar_test;

// Beside the types, where the test macros find them.
static std::ostream& operator<<(std::ostream& out, const CalendarPartState& s)
{
    return out << "unavailable " << s.Unavailable << " invisible " << s.Invisible << " selected " << s.Selected
               << " focused " << s.Focused << " focusable " << s.Focusable << " selectable " << s.Selectable;
}

namespace {

constexpr CalendarHit Calendar{};

CalendarModel Showing(TDateTime selected, CalendarMode mode = CalendarMode::Month, TDateTime today = D(2026, 10, 14))
{
    CalendarModel model(today);
    model.SetDate(selected);
    while (model.Mode() != mode)
        model.ZoomOut();
    return model;
}

constexpr CalendarWindowState Focused{.Visible = true, .HasFocus = true, .TakesInput = true};
constexpr CalendarWindowState Unfocused{.Visible = true, .HasFocus = false, .TakesInput = true};
constexpr CalendarWindowState BehindABox{.Visible = true, .HasFocus = true, .TakesInput = false};
constexpr CalendarWindowState Hidden{.Visible = false, .HasFocus = true, .TakesInput = true};

}

// October 2026's grid starts on Sunday 27 September: 14 October is cell 17.
TEST(CalendarAccessibility, EachPartTellsTheStatesOfWhatItShows)
{
    const struct {
        const char* What;
        CalendarModel Model;
        CalendarHit Part;
        CalendarWindowState Window;
        CalendarPartState State;
    } rows[] = {
        {"the selected day with the focus", Showing(D(2026, 10, 14)), Cell(17), Focused,
         {.Selected = true, .Focused = true, .Focusable = true, .Selectable = true}},
        {"the selected day without it", Showing(D(2026, 10, 14)), Cell(17), Unfocused,
         {.Selected = true, .Focusable = true, .Selectable = true}},
        {"another day", Showing(D(2026, 10, 14)), Cell(18), Focused, {.Focusable = true, .Selectable = true}},
        {"the selected day behind a box", Showing(D(2026, 10, 14)), Cell(17), BehindABox,
         {.Unavailable = true, .Selected = true}},
        {"a day before 1900", Showing(D(1900, 1, 2)), Cell(0), Focused, {.Unavailable = true}},
        {"a blank cell after 9999", Showing(D(9999, 12, 30)), Cell(41), Focused, {.Unavailable = true, .Invisible = true}},
        {"Previous at January 1900", Showing(D(1900, 1, 2)), {CalendarHitPart::Previous}, Focused, {.Unavailable = true}},
        {"Next at January 1900", Showing(D(1900, 1, 2)), {CalendarHitPart::Next}, Focused, {}},
        {"Next behind a box", Showing(D(1900, 1, 2)), {CalendarHitPart::Next}, BehindABox, {.Unavailable = true}},
        {"the decade view's title", Showing(D(2026, 10, 14), CalendarMode::Decade), {CalendarHitPart::Title}, Focused,
         {.Unavailable = true}},
        {"the calendar with the focus", Showing(D(2026, 10, 14)), Calendar, Focused, {.Focused = true, .Focusable = true}},
        {"the calendar hidden", Showing(D(2026, 10, 14)), Calendar, Hidden,
         {.Invisible = true, .Focused = true, .Focusable = true}},
        {"the calendar behind a box", Showing(D(2026, 10, 14)), Calendar, BehindABox,
         {.Unavailable = true, .Focused = true, .Focusable = true}},
        {"a weekday header", Showing(D(2026, 10, 14)), {CalendarHitPart::Weekday, 0}, Focused, {}},
        {"a weekday header behind a box", Showing(D(2026, 10, 14)), {CalendarHitPart::Weekday, 6}, BehindABox,
         {.Unavailable = true}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(StateOf(row.Model, row.Part, row.Window), row.State) << row.What;
}

TEST(CalendarAccessibility, DescriptionsTellTodayAndTheNeighbouringPeriods)
{
    using enum CalendarWord;
    const struct {
        const char* What;
        CalendarModel Model;
        CalendarHit Part;
        std::vector<CalendarWord> Words;
    } rows[] = {
        {"today", Showing(D(2026, 10, 1)), Cell(17), {Today}},
        {"a day of this month", Showing(D(2026, 10, 1)), Cell(18), {}},
        {"a day of the month before", Showing(D(2026, 10, 1)), Cell(0), {PreviousMonth}},
        {"today in the month after", Showing(D(2026, 10, 1), CalendarMode::Month, D(2026, 11, 1)), Cell(35),
         {Today, NextMonth}},
        {"the year before the decade", Showing(D(2026, 10, 1), CalendarMode::Decade), Cell(0), {PreviousDecade}},
        {"the year after it", Showing(D(2026, 10, 1), CalendarMode::Decade), Cell(11), {NextDecade}},
        {"today's month in the year view", Showing(D(2026, 10, 1), CalendarMode::Year), Cell(9), {}},
        {"the title", Showing(D(2026, 10, 1)), {CalendarHitPart::Title}, {}},
    };
    for (const auto& row : rows)
        EXPECT_EQ(DescriptionOf(row.Model, row.Part), row.Words) << row.What;
}

// Each view the calendar offers has a name of its own.
TEST(CalendarAccessibility, EachViewHasANameOfItsOwn)
{
    EXPECT_EQ(ViewNameOf(CalendarMode::Month), CalendarWord::MonthView);
    EXPECT_EQ(ViewNameOf(CalendarMode::Year), CalendarWord::YearView);
    EXPECT_EQ(ViewNameOf(CalendarMode::Decade), CalendarWord::DecadeView);
}

// A button is pressed and a cell clicked while available; the calendar
// itself does nothing, and only what takes the focus now is focused.
TEST(CalendarAccessibility, ActionsAndTheFocusGoOnlyWhereAClickCould)
{
    const CalendarModel model = Showing(D(1900, 1, 2));
    EXPECT_EQ(DefaultActionOf(Cell(3), StateOf(model, Cell(3), Focused)), CalendarWord::Click);
    EXPECT_EQ(DefaultActionOf({CalendarHitPart::Next}, {}), CalendarWord::Press);
    EXPECT_EQ(DefaultActionOf(Cell(0), StateOf(model, Cell(0), Focused)), std::nullopt) << "before 1900";
    EXPECT_EQ(DefaultActionOf(Cell(3), StateOf(model, Cell(3), BehindABox)), std::nullopt);
    EXPECT_EQ(DefaultActionOf(Calendar, StateOf(model, Calendar, Focused)), std::nullopt);
    const CalendarHit sunday{CalendarHitPart::Weekday, 0};
    EXPECT_EQ(DefaultActionOf(sunday, StateOf(model, sunday, Focused)), std::nullopt) << "a header is only read";
    EXPECT_FALSE(TakesFocus(StateOf(model, sunday, Focused)));
    EXPECT_EQ(RoleOf(sunday), CalendarRole::ColumnHeader);
    EXPECT_EQ(RoleOf(Cell(0)), CalendarRole::Cell);
    EXPECT_EQ(NameOf(CalendarMode::Month, CalendarHitPart::Weekday), std::nullopt) << "the locale names it";
    EXPECT_TRUE(TakesFocus(StateOf(model, Cell(3), Unfocused)));
    EXPECT_FALSE(TakesFocus(StateOf(model, Cell(3), BehindABox)));
    EXPECT_FALSE(TakesFocus(StateOf(model, {CalendarHitPart::Next}, Focused)));
    EXPECT_EQ(FocusedPart(model, false), std::nullopt);
    EXPECT_EQ(FocusedPart(model, true), Cell(2));
    EXPECT_EQ(SelectedPart(model), Cell(2)) << "2 January, a Tuesday";
}
