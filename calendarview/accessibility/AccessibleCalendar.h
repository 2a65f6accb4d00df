#pragma once

#include "calendarview/accessibility/AccessibleCalendarHost.h"

#include <windows.h>

#include <memory>
#include <optional>

class MsaaClients;

// The control's one way into its accessibility servers: MSAA's object for
// each client that asks (and through it UI Automation's elements), and the
// events that tell every client what changed.
class AccessibleCalendar {
public:
    explicit AccessibleCalendar(AccessibleCalendarHost& host);
    AccessibleCalendar(const AccessibleCalendar&) = delete;
    AccessibleCalendar& operator=(const AccessibleCalendar&) = delete;
    ~AccessibleCalendar();

    // Answers WM_GETOBJECT for the client area; any other object, and one
    // that cannot be made, is the system's to serve, and then false.
    bool Serve(WPARAM flags, LPARAM objectId, LRESULT& result) noexcept;
    // The model changed, whatever the input: clients hear what moved.
    void Changed(const CalendarModel& before, const CalendarModel& after) noexcept;
    // The control received the keyboard focus.
    void Focused() noexcept;
    // The window the control sits in was disabled (a box opened) or enabled again.
    void TakesInputChanged() noexcept;
    // The names were read again (the user changed the regional settings).
    void Renamed(const CalendarSpokenNames& before, const CalendarSpokenNames& after);
    // The part a press that a client asked for by its child id acts on now:
    // nothing once the view has moved on or while a box disables the window.
    std::optional<CalendarHit> PartToPress(LONG child) const noexcept;
    // The control is going away: every object served fails from now on.
    void Disconnect() noexcept;

private:
    AccessibleCalendarHost& FHost;
    std::unique_ptr<MsaaClients> FClients;
};
