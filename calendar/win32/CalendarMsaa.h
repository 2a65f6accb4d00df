#pragma once

#include "calendar/CalendarAccessibility.h"
#include "calendar/CalendarNavigation.h"

#include <windows.h>

#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

// What calendar/CalendarAccessibility says of the parts, in MSAA's numbers
// and in the words of the program's string table.

LONG MsaaRole(CalendarRole role) noexcept;
LONG MsaaState(const CalendarPartState& state) noexcept;
// The step a NAVDIR_ value asks for; nothing for one MSAA does not define.
std::optional<CalendarDirection> DirectionOf(LONG navigation) noexcept;

// A word in the user's interface language.
std::wstring WordText(CalendarWord word);
// Words as the user's language lists them, one after another.
std::wstring ListedText(const std::vector<CalendarWord>& words);
