#pragma once

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarHit.h"

#include <cstdint>
#include <optional>

// A number for each part a page shows, which no part of another view ever
// carries: the header's parts are numbered per mode, the weekday headers once
// for the month view, a cell by the day, month or year it holds, each kind in
// a run of its own as long as its whole range. A client that kept a number
// from an earlier view finds nothing under it, rather than whatever stands at
// that place now. 0 is the calendar itself; a blank cell has no number and
// gives 0 too.
std::int32_t CalendarPartId(const CalendarPage& page, CalendarHit part);

// The part the page shows under the number; None for 0, nothing when the page
// shows no part with that number.
std::optional<CalendarHit> CalendarPartWithId(const CalendarPage& page, std::int32_t id);
