#include "calendar/win32/CalendarChildren.h"

#include "calendar/CalendarPartIds.h"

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

bool TakesInput(HWND window) noexcept
{
    for (HWND at = window; at; at = (GetWindowLongW(at, GWL_STYLE) & WS_CHILD) ? GetParent(at) : nullptr)
        if (!IsWindowEnabled(at))
            return false;
    return window != nullptr;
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
