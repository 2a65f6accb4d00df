#pragma once

#include "tests/e2e/CalendarDay.h"
#include "calendarview/CalendarProbeMessages.h"
#include "tests/e2e/PickerWindow.h"

#include <windows.h>

#include <initializer_list>
#include <string_view>

// A person's mouse and keyboard on the picker's window, through the system's
// input queue. Each asserts: call it through ASSERT_NO_FATAL_FAILURE.
class PickerInput {
public:
    explicit PickerInput(const PickerWindow& window) : FWindow(window) {}

    void ClickDay(CalendarDay day) const;
    void ClickCalendarPart(CalendarHitPart part) const;
    // Clicks a radio button and waits until it is checked.
    void Choose(int radioId) const;
    // Brings the window to the foreground first: keys go to the foreground window.
    void Press(std::initializer_list<WORD> virtualKeys) const;
    // Types the keys one after another, or the characters, in the foreground.
    void Type(std::initializer_list<WORD> virtualKeys) const;
    void Type(std::wstring_view text) const;
    // Turns the wheel over the calendar, with the window in the foreground.
    void Wheel(int delta) const;
    void CloseWithTitleBarButton() const;

private:
    void BringToFront() const;

    const PickerWindow& FWindow;
};
