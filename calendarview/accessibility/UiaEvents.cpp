#include "calendarview/accessibility/UiaEvents.h"

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarGrid.h"
#include "calendarview/accessibility/MsaaChildren.h"
#include "calendarview/accessibility/UiaPatternProviders.h"


namespace {

// WinEvents reserve this range to reflect UI Automation's property changes.
constexpr bool IsReflected(PROPERTYID property)
{
    return property >= EVENT_UIA_PROPID_START && property <= EVENT_UIA_PROPID_END;
}
static_assert(IsReflected(UIA_GridRowCountPropertyId) && IsReflected(UIA_GridColumnCountPropertyId) &&
              IsReflected(UIA_MultipleViewCurrentViewPropertyId) && IsReflected(UIA_ItemStatusPropertyId));

void RaiseChanged(PROPERTYID property, HWND window, LONG child) noexcept
{
    NotifyWinEvent(static_cast<DWORD>(property), window, OBJID_CLIENT, child);
}

// A cell keeps its id while the day, month or year it holds stays shown; its
// status is what its description says.
void AnnounceStatusChanges(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept
{
    try {
        ForEachKeptPart(before, after, [&](CalendarHit part, CalendarHit was, LONG child) {
            // A blank cell has no id of its own: it reads as the calendar.
            if (was.Part == CalendarHitPart::Cell && DescriptionOf(before, was) != DescriptionOf(after, part))
                RaiseChanged(UIA_ItemStatusPropertyId, window, child);
        });
    } catch (...) {
        // A status event less is better than an exception in the control's window procedure.
    }
}

}

void AnnounceCalendarChangeToUia(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept
{
    const CalendarGrid from = GridOf(before.Mode());
    const CalendarGrid to = GridOf(after.Mode());
    if (from.Rows != to.Rows)
        RaiseChanged(UIA_GridRowCountPropertyId, window, CHILDID_SELF);
    if (from.Columns != to.Columns)
        RaiseChanged(UIA_GridColumnCountPropertyId, window, CHILDID_SELF);
    if (before.Mode() != after.Mode())
        RaiseChanged(UIA_MultipleViewCurrentViewPropertyId, window, CHILDID_SELF);
    AnnounceStatusChanges(window, before, after);
}
