#pragma once

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarNavigation.h"

#include <windows.h>

#include <oleacc.h>

#include <optional>

// What calendar/CalendarAccessibility says of the parts, in MSAA's numbers.

LONG MsaaRole(CalendarRole role) noexcept;
LONG MsaaState(const CalendarPartState& state) noexcept;
// The step a NAVDIR_ value asks for; nothing for one MSAA does not define.
std::optional<CalendarDirection> DirectionOf(LONG navigation) noexcept;
