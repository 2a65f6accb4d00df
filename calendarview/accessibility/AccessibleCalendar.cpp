#include "calendarview/accessibility/AccessibleCalendar.h"

#include "calendarview/accessibility/MsaaChildren.h"
#include "calendarview/accessibility/MsaaClients.h"
#include "calendarview/accessibility/UiaEvents.h"
#include "calendarview/accessibility/WinEvents.h"

AccessibleCalendar::AccessibleCalendar(AccessibleCalendarHost& host)
    : FHost(host), FClients(std::make_unique<MsaaClients>(host))
{
}

AccessibleCalendar::~AccessibleCalendar() = default;

// The id arrives sign-extended on 64-bit Windows, so it is compared as a DWORD.
// Where no object can be served the message goes on to DefWindowProc, as to a
// window that does not respond to it: a client then gets the system's proxy.
bool AccessibleCalendar::Serve(WPARAM flags, LPARAM objectId, LRESULT& result) noexcept
{
    if (static_cast<DWORD>(objectId) != static_cast<DWORD>(OBJID_CLIENT))
        return false;
    const LRESULT reference = FClients->Serve(flags);
    if (reference == 0)
        return false;
    result = reference;
    return true;
}

void AccessibleCalendar::Changed(const CalendarModel& before, const CalendarModel& after) noexcept
{
    AnnounceCalendarChange(FHost.Window(), before, after);
    AnnounceCalendarChangeToUia(FHost.Window(), before, after);
}

void AccessibleCalendar::Focused() noexcept { AnnounceCalendarFocus(FHost.Window(), FHost.Model()); }

void AccessibleCalendar::TakesInputChanged() noexcept { AnnounceCalendarTakesInput(FHost.Window(), FHost.Model()); }

void AccessibleCalendar::Renamed(const CalendarSpokenNames& before, const CalendarSpokenNames& after)
{
    AnnounceCalendarRenames(FHost.Window(), FHost.Model(), before, after);
}

std::optional<CalendarHit> AccessibleCalendar::PartToPress(LONG child) const noexcept
{
    return ActionablePart(FHost.Model(), FHost.Window(), child);
}

void AccessibleCalendar::Disconnect() noexcept { FClients->Disconnect(); }
