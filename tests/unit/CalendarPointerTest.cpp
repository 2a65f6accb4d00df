#include "calendar/CalendarPointer.h"
#include "tests/unit/CalendarTestDays.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace calendar_test;

namespace {

CalendarHit CellOf(const CalendarModel& model, TDateTime day) { return {CalendarHitPart::Cell, model.DayCell(day)}; }

constexpr CalendarHit Outside{};

}

TEST(CalendarPointer, APickHappensOnReleaseOverThePressedDayOnly)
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
        CalendarPointer pointer(model);
        bool picked = false;
        // Cells are places on the screen: where the day was when the gesture began.
        const CalendarModel start = model;
        for (const auto& [step, at] : c.steps) {
            const CalendarHit hit = at == NoDate ? Outside : CellOf(start, at);
            switch (step) {
            case Step::Down: pointer.Down(hit); break;
            case Step::Move: pointer.Move(hit); break;
            case Step::Up: picked = pointer.Up(hit); break;
            case Step::Cancel: pointer.Cancel(); break;
            case Step::Leave: pointer.Leave(); break;
            case Step::Wheel: pointer.Wheel(-WheelNotch); break;
            }
        }
        EXPECT_EQ(picked, c.picked) << c.name;
        EXPECT_EQ(Text(model.Selected()), Text(c.picked ? day : D(2026, 10, 6))) << c.name;
    }
}

TEST(CalendarPointer, HeaderButtonsActOnReleaseLikePushButtons)
{
    CalendarModel model(D(2026, 10, 6));
    CalendarPointer pointer(model);
    pointer.Down(Next);
    EXPECT_EQ(model.PeriodStart(), D(2026, 10, 1)) << "nothing on the press";
    EXPECT_TRUE(pointer.IsPressed());
    pointer.Move(Title);
    EXPECT_FALSE(pointer.IsPressed());
    EXPECT_EQ(pointer.Hot(), Outside) << "nothing else is hot while a press is held";
    pointer.Move(Next);
    EXPECT_FALSE(pointer.Up(Next));
    EXPECT_EQ(model.PeriodStart(), D(2026, 11, 1));
    // Each click of a double-click on a push button counts.
    pointer.DoubleClick(Next);
    pointer.Up(Next);
    EXPECT_EQ(model.PeriodStart(), D(2026, 12, 1));

    pointer.Down(Title);
    pointer.Up(Title);
    EXPECT_EQ(model.Mode(), CalendarMode::Year);
    pointer.Down(Previous);
    pointer.Move(Outside);
    pointer.Up(Outside);
    EXPECT_EQ(model.PeriodStart(), D(2026, 1, 1)) << "released elsewhere";
}

TEST(CalendarPointer, DoubleClickZoomsInOnceAndPicksADayOnce)
{
    // In the year view the second press of a double-click falls on a day of
    // the month the first one opened.
    CalendarModel model = ShowingMode(D(2026, 10, 6), CalendarMode::Year);
    model.SetDate(D(2026, 10, 6));
    model.ZoomOut();
    CalendarPointer pointer(model);
    const CalendarHit march{CalendarHitPart::Cell, 2};
    pointer.Down(march);
    EXPECT_FALSE(pointer.Up(march));
    ASSERT_EQ(model.Mode(), CalendarMode::Month);
    ASSERT_EQ(model.PeriodStart(), D(2026, 3, 1));
    pointer.DoubleClick(march);
    EXPECT_FALSE(pointer.IsPressed());
    EXPECT_FALSE(pointer.Up(march));
    EXPECT_EQ(model.Selected(), D(2026, 10, 6));
    EXPECT_EQ(model.Mode(), CalendarMode::Month);
    // The next click is a click again.
    pointer.Down(march);
    EXPECT_TRUE(pointer.Up(march));

    CalendarModel days(D(2026, 10, 6));
    CalendarPointer daysPointer(days);
    const CalendarHit day = CellOf(days, D(2026, 10, 20));
    daysPointer.Down(day);
    EXPECT_TRUE(daysPointer.Up(day));
    daysPointer.DoubleClick(day);
    EXPECT_FALSE(daysPointer.Up(day)) << "picked once";

    // A double-click whose first click did nothing acts as a press.
    CalendarModel dragged(D(2026, 10, 6));
    CalendarPointer draggedPointer(dragged);
    draggedPointer.Down(CellOf(dragged, D(2026, 10, 20)));
    draggedPointer.Up(Outside);
    draggedPointer.DoubleClick(CellOf(dragged, D(2026, 10, 20)));
    EXPECT_TRUE(draggedPointer.Up(CellOf(dragged, D(2026, 10, 20))));
}

TEST(CalendarPointer, HoverMarksWhatWouldActAndMovesNothing)
{
    CalendarModel model(D(1900, 1, 20));
    model.SetDate(D(1900, 1, 20));
    CalendarPointer pointer(model);
    const CalendarHit day = CellOf(model, D(1900, 1, 5));
    pointer.Move(day);
    EXPECT_EQ(pointer.Hot(), day);
    EXPECT_FALSE(pointer.IsPressed());
    pointer.Move({CalendarHitPart::Cell, 0});
    EXPECT_EQ(pointer.Hot(), Outside) << "31 December 1899, before the range";
    pointer.Move(Previous);
    EXPECT_EQ(pointer.Hot(), Outside) << "nothing before 1900";
    pointer.Move(Next);
    EXPECT_EQ(pointer.Hot(), Next);
    pointer.Leave();
    EXPECT_EQ(pointer.Hot(), Outside);
    EXPECT_EQ(model.Selected(), D(1900, 1, 20));
    EXPECT_EQ(model.Focused(), D(1900, 1, 20));
}

TEST(CalendarPointer, WheelMovesAPeriodPerNotchAndAddsUpFineSteps)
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
        CalendarPointer pointer(model);
        for (const int delta : c.deltas)
            pointer.Wheel(delta);
        EXPECT_EQ(Text(model.PeriodStart()), Text(c.periodStart)) << c.name;
        EXPECT_EQ(model.Mode(), c.mode) << c.name;
        EXPECT_EQ(model.Selected(), NoDate) << c.name;
    }
}

// The weekday row has parts a screen reader reads, but a click on one does
// nothing and nothing there lights up.
TEST(CalendarPointer, AWeekdayHeaderIsNeitherHotNorActed)
{
    CalendarModel model(D(2026, 10, 6));
    CalendarPointer pointer(model);
    const CalendarModel before = model;
    for (int column = 0; column < 7; ++column) {
        const CalendarHit weekday{CalendarHitPart::Weekday, column};
        EXPECT_FALSE(model.CanActivate(weekday)) << column;
        EXPECT_FALSE(model.Activate(weekday)) << column;
        pointer.Move(weekday);
        EXPECT_EQ(pointer.Hot(), Outside) << column;
        pointer.Down(weekday);
        EXPECT_FALSE(pointer.IsPressed()) << column;
        EXPECT_FALSE(pointer.Up(weekday)) << column;
        pointer.DoubleClick(weekday);
        EXPECT_FALSE(pointer.Up(weekday)) << column;
    }
    EXPECT_EQ(model.Page().Mode, before.Mode());
    EXPECT_EQ(model.Focused(), before.Focused());
    EXPECT_EQ(model.Selected(), before.Selected());
}
