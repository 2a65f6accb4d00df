#include "tests/e2e/PickerInput.h"

#include "tests/e2e/UserInput.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <gtest/gtest.h>

void PickerInput::ClickDay(CalendarDay day) const
{
    const auto point = FWindow.DayOnScreen(day);
    ASSERT_TRUE(point) << "day " << day << " is not shown";
    ASSERT_TRUE(ClickAt(*point));
}

void PickerInput::ClickCalendarPart(CalendarHitPart part) const
{
    const auto point = FWindow.PartOnScreen(part);
    ASSERT_TRUE(point) << "part " << static_cast<int>(part) << " is not shown";
    ASSERT_TRUE(ClickAt(*point));
}

void PickerInput::Choose(int radioId) const
{
    const HWND radio = FWindow.Control(radioId);
    ASSERT_NE(radio, nullptr);
    ASSERT_TRUE(ClickAt(CentreOnScreen(radio)));
    ASSERT_TRUE(WaitUntil([&] { return Query(radio, BM_GETCHECK) == BST_CHECKED; })) << "radio " << radioId;
}

void PickerInput::BringToFront() const
{
    const HWND window = FWindow.Handle();
    if (GetForegroundWindow() != window)
        SetForegroundWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; })) << "the window is not in the foreground";
    // The window is in front a moment before its activation gives a control
    // the focus; a key in between would reach no control.
    ASSERT_TRUE(WaitUntil([&] { return IsChild(window, FWindow.Focused()); })) << "no control of the window has the focus";
}

void PickerInput::Press(std::initializer_list<WORD> virtualKeys) const
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    ASSERT_TRUE(PressKeys(virtualKeys));
}

void PickerInput::Type(std::initializer_list<WORD> virtualKeys) const
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    ASSERT_TRUE(TypeKeys(virtualKeys));
}

void PickerInput::Type(std::wstring_view text) const
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    ASSERT_TRUE(TypeText(text));
}

void PickerInput::Wheel(int delta) const
{
    ASSERT_NO_FATAL_FAILURE(BringToFront());
    // The turn carries its point: under Wine a late pointer motion of an
    // earlier move can put the pointer back, over another control, between
    // a move and a turn that goes wherever the pointer is.
    ASSERT_TRUE(TurnWheelAt(CentreOnScreen(FWindow.Calendar()), delta));
}

void PickerInput::CloseWithTitleBarButton() const
{
    const auto point = CloseButtonPoint(FWindow.Handle());
    ASSERT_TRUE(point) << "no close button in the title bar";
    ASSERT_TRUE(ClickAt(*point));
}
