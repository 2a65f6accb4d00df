#include "calendarview/accessibility/MsaaChildren.h"

#include "calendar/CalendarPartIds.h"
#include "toolkit/WindowInput.h"

LONG ChildOf(const CalendarModel& model, CalendarHit part) noexcept
{
    try {
        return CalendarPartId(model.Page(), part);
    } catch (...) {
        return CHILDID_SELF;
    }
}

std::optional<CalendarHit> PartOfChild(const CalendarModel& model, LONG child) noexcept
{
    try {
        return CalendarPartWithId(model.Page(), child);
    } catch (...) {
        return std::nullopt;
    }
}

CalendarWindowState WindowStateOf(HWND window) noexcept
{
    return {.Visible = IsWindowVisible(window) != FALSE, .HasFocus = GetFocus() == window, .TakesInput = TakesInput(window)};
}

std::optional<CalendarHit> ActionablePart(const CalendarModel& model, HWND window, LONG child) noexcept
{
    try {
        const std::optional<CalendarHit> part = PartOfChild(model, child);
        if (!part || !DefaultActionOf(*part, StateOf(model, *part, WindowStateOf(window))))
            return std::nullopt;
        return part;
    } catch (...) {
        return std::nullopt;
    }
}
