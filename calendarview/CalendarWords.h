#pragma once

#include "calendar/CalendarAccessibility.h"

#include <string>
#include <vector>

// The words of calendar/CalendarAccessibility in the program's string table.

// A word in the user's interface language.
std::wstring WordText(CalendarWord word);
// Words as the user's language lists them, one after another.
std::wstring ListedText(const std::vector<CalendarWord>& words);
