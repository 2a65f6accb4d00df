#pragma once

#include "calendar/CalendarModel.h"

#include <windows.h>

#include <optional>

// The calendar's accessible children: their ids and states, read by the
// accessible object, by the events that tell a client of a change, and by an
// action when it finally runs.

// The child id of a shown part: its number, which no part of another view
// carries (CalendarPartId); CHILDID_SELF for the control, part None.
LONG ChildOf(const CalendarModel& model, CalendarHit part) noexcept;

// The part the child id names in the view shown now; nothing for an id of
// another view, which a client may still hold.
std::optional<CalendarHit> PartOfChild(const CalendarModel& model, LONG child) noexcept;

// Whether the control takes input: it and every window it sits in are
// enabled. A modal box disables the top-level window, not its children.
bool TakesInput(HWND window) noexcept;

// A part's state: focusable and selectable cells, the selected one, the one
// focused while the control has the keyboard focus, and unavailable ones: a
// header button or cell that would do nothing, and every part while the
// control takes no input.
LONG PartState(const CalendarModel& model, CalendarHit part, bool hasFocus, bool takesInput) noexcept;

// The part a default action may act on now: shown, and not unavailable.
std::optional<CalendarHit> ActionablePart(const CalendarModel& model, HWND window, LONG child) noexcept;
