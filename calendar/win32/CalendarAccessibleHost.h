#pragma once

#include "calendar/CalendarHit.h"
#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"
#include "platform/DateTime.h"

#include <windows.h>

#include <string>

// What the accessible object reads from its control and asks of it.
class CalendarAccessibleHost {
public:
    virtual HWND Handle() const noexcept = 0;
    virtual const CalendarModel& Model() const noexcept = 0;
    virtual const CalendarLayout& Layout() const noexcept = 0;
    virtual std::wstring TitleText() const = 0;
    // A day in the user's long date format.
    virtual std::wstring DayName(TDateTime day) const = 0;
    // What a cell of the shown grid holds, said in full: a day, a month or a year.
    virtual std::wstring CellName(int cell) const = 0;
    // The full name of the weekday over a column of the month view, Sunday first.
    virtual std::wstring WeekdayName(int column) const = 0;
    // Acts on the child as a click does, once the control's queue gets to it
    // and if it is still shown and available then: the client must not wait
    // for what the action starts (a pick may show a box).
    virtual void PressLater(LONG child) = 0;
    // Gives the control the keyboard focus and, for a cell, moves the
    // calendar's focus there, as the arrow keys do; picks nothing.
    virtual void FocusPart(CalendarHit part) = 0;

protected:
    ~CalendarAccessibleHost() = default;
};
