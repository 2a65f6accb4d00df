#pragma once

#include <windows.h>

#include <oleacc.h>

class CalendarAccessibleHost;

// What UI Automation's elements of the calendar reach it through: the
// accessible object they extend, which each of them keeps alive.
class CalendarElementOwner {
public:
    // The object an element pairs with its child id.
    virtual IAccessible* Accessible() noexcept = 0;
    // The control, or null once it is gone.
    virtual CalendarAccessibleHost* Host() const noexcept = 0;

protected:
    ~CalendarElementOwner() = default;
};
