#pragma once

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarHit.h"
#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"
#include "platform/DateTime.h"

#include <windows.h>

#include <string>
#include <vector>

// The names a screen reader hears of the shown parts, read at one moment, so
// that a change of the user's regional settings can be told part by part.
struct CalendarSpokenNames {
    std::wstring Title;
    // Over the month view's columns, Sunday first.
    std::vector<std::wstring> Weekdays;
    // What each cell of the shown grid holds, said in full; empty for a blank one.
    std::vector<std::wstring> Cells;
    // The selected day; empty when none.
    std::wstring SelectedDay;
};

// What the accessibility servers read from their control and ask of it.
class AccessibleCalendarHost {
public:
    // The control's window.
    virtual HWND Window() const noexcept = 0;
    virtual const CalendarModel& Model() const noexcept = 0;
    virtual const CalendarLayout& Layout() const noexcept = 0;
    virtual std::wstring TitleText() const = 0;
    // A day in the user's long date format.
    virtual std::wstring DayName(TDateTime day) const = 0;
    // What a cell of the shown grid holds, said in full: a day, a month or a year.
    virtual std::wstring CellName(int cell) const = 0;
    // The full name of the weekday over a column of the month view, Sunday first.
    virtual std::wstring WeekdayName(int column) const = 0;
    // Words of our own in the user's interface language, one after another
    // as the language lists them; one word alone is just that word.
    virtual std::wstring Words(const std::vector<CalendarWord>& words) const = 0;
    // Acts on the child as a click does, once the control's queue gets to it
    // and if it is still shown and available then: the client must not wait
    // for what the action starts (a pick may show a box).
    virtual void PressLater(LONG child) = 0;
    // Gives the control the keyboard focus and, for a cell, moves the
    // calendar's focus there, as the arrow keys do; picks nothing.
    virtual void FocusPart(CalendarHit part) = 0;
    // Shows the view as Ctrl+Up and Ctrl+Down do, a step at a time; picks nothing.
    virtual void ShowView(CalendarMode mode) = 0;

protected:
    ~AccessibleCalendarHost() = default;
};
