#pragma once

#include "calendar/CalendarModel.h"
#include "calendar/win32/CalendarAccessibleHost.h"
#include "calendar/win32/ComApartment.h"

#include <windows.h>

#include <optional>
#include <vector>

class CalendarAccessible;

// The control's side of its accessible objects: a new one for each request,
// so that each client enumerates with a cursor of its own (COM keeps one stub
// per interface of an object, which every remote client would share), and all
// of them cut off together when the control goes.
class CalendarAccessibleClients {
public:
    explicit CalendarAccessibleClients(CalendarAccessibleHost& host) noexcept : FHost(host) {}
    CalendarAccessibleClients(const CalendarAccessibleClients&) = delete;
    CalendarAccessibleClients& operator=(const CalendarAccessibleClients&) = delete;
    ~CalendarAccessibleClients() { Disconnect(); }

    // The answer to WM_GETOBJECT for the client area; 0 when none can be made.
    LRESULT Serve(WPARAM flags) noexcept;
    // The control is going away: every object served fails from now on.
    void Disconnect() noexcept;
    // The model changed: UI Automation's clients hear what MSAA's events
    // cannot tell them, once one of them has reached the calendar's elements.
    void Changed(const CalendarModel& before, const CalendarModel& after) noexcept;

private:
    friend class CalendarAccessible;
    // An object whose last client let go.
    void Forget(const CalendarAccessible* accessible) noexcept;
    // A client asked an object for the calendar's UI Automation element.
    void ServedElements() noexcept { FElementsServed = true; }

    CalendarAccessibleHost& FHost;
    // COM joins the thread only once a client asks for an object, and leaves
    // after they are disconnected.
    std::optional<ComApartment> FApartment;
    // Not owned: each object leaves the list as it goes.
    std::vector<CalendarAccessible*> FServed;
    bool FElementsServed = false;
};
