#pragma once

#include <windows.h>

#include <oleacc.h>

class AccessibleCalendarHost;

// What UI Automation's elements of the calendar reach it through: the
// accessible object they extend, which each of them keeps alive.
class UiaElementOwner {
public:
    // The object an element pairs with its child id.
    virtual IAccessible* Accessible() noexcept = 0;
    // The control, or null once it is gone.
    virtual AccessibleCalendarHost* Host() const noexcept = 0;

protected:
    ~UiaElementOwner() = default;
};
