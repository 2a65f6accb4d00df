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

LONG PartState(const CalendarModel& model, CalendarHit part, bool hasFocus, bool takesInput) noexcept
{
    const LONG off = takesInput ? 0 : STATE_SYSTEM_UNAVAILABLE;
    switch (part.Part) {
    case CalendarHitPart::None:
        return STATE_SYSTEM_FOCUSABLE | (hasFocus ? STATE_SYSTEM_FOCUSED : 0) | off;
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next:
        return model.CanActivate(part) ? off : STATE_SYSTEM_UNAVAILABLE;
    case CalendarHitPart::Cell:
        break;
    }
    if (model.CellDate(part.Cell) == NoDate)
        return STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE;
    const LONG selected = part.Cell == model.CellHolding(model.Selected()) ? STATE_SYSTEM_SELECTED : 0;
    // Shown dimmed before the range: read out, but never focused or picked.
    if (!model.IsInRange(part.Cell))
        return STATE_SYSTEM_UNAVAILABLE;
    if (!takesInput)
        return STATE_SYSTEM_UNAVAILABLE | selected;
    LONG state = STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE | selected;
    if (part.Cell == model.FocusedCell() && hasFocus)
        state |= STATE_SYSTEM_FOCUSED;
    return state;
}

std::optional<CalendarHit> ActionablePart(const CalendarModel& model, HWND window, LONG child) noexcept
{
    const std::optional<CalendarHit> part = PartOfChild(model, child);
    if (!part || part->Part == CalendarHitPart::None)
        return std::nullopt;
    if (PartState(model, *part, false, TakesInput(window)) & STATE_SYSTEM_UNAVAILABLE)
        return std::nullopt;
    return part;
}
