#include "calendar/win32/CalendarWinEvents.h"

#include "calendar/win32/CalendarAccessible.h"

namespace {

void Raise(DWORD event, HWND window, int cell) noexcept
{
    NotifyWinEvent(event, window, OBJID_CLIENT, ChildOf({CalendarHitPart::Cell, cell}));
}

}

void AnnounceCalendarChange(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept
{
    const bool newGrid = before.Mode() != after.Mode() || before.PeriodStart() != after.PeriodStart();
    if (newGrid) {
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, CalendarTitleChild);
    }
    if ((newGrid || before.Focused() != after.Focused()) && GetFocus() == window)
        AnnounceCalendarFocus(window, after);
    if (before.Selected() == after.Selected())
        return;
    if (after.Selected() != NoDate) {
        if (const int cell = after.CellHolding(after.Selected()); cell >= 0)
            Raise(EVENT_OBJECT_SELECTION, window, cell);
    } else if (const int cell = after.CellHolding(before.Selected()); cell >= 0) {
        Raise(EVENT_OBJECT_SELECTIONREMOVE, window, cell);
    }
}

void AnnounceCalendarFocus(HWND window, const CalendarModel& model) noexcept
{
    if (const int cell = model.FocusedCell(); cell >= 0)
        Raise(EVENT_OBJECT_FOCUS, window, cell);
}
