#pragma once

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarModel.h"
#include "calendar/CalendarNavigation.h"

#include <windows.h>

#include <optional>

// The calendar's accessible children as Win32 knows them: their ids and the
// window's part in their states, read by the accessible object, by the events
// that tell a client of a change, and by an action when it finally runs.

// The child id of a shown part: its number, which no part of another view
// carries (CalendarPartId); CHILDID_SELF for the control, part None.
LONG ChildOf(const CalendarModel& model, CalendarHit part) noexcept;

// The part the child id names in the view shown now; nothing for an id of
// another view, which a client may still hold.
std::optional<CalendarHit> PartOfChild(const CalendarModel& model, LONG child) noexcept;

// Whether the control is shown, has the keyboard focus and takes input.
CalendarWindowState WindowStateOf(HWND window) noexcept;

// The part a default action may act on now: shown, and not unavailable.
std::optional<CalendarHit> ActionablePart(const CalendarModel& model, HWND window, LONG child) noexcept;

// visit(part, was, child) for each part shown after a change of the model
// that was shown before it too: its id, and so a client's hold on it, stayed.
template <typename Visit>
void ForEachKeptPart(const CalendarModel& before, const CalendarModel& after, Visit&& visit)
{
    for (const CalendarHit part : ReadingOrder(after.Page())) {
        const LONG child = ChildOf(after, part);
        if (const std::optional<CalendarHit> was = PartOfChild(before, child))
            visit(part, *was, child);
    }
}
