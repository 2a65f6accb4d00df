#pragma once

#include "calendar/CalendarModel.h"

#include <windows.h>

// What UI Automation's clients hear after a change of the model, beside
// MSAA's events: the changed properties of the calendar's elements, told as
// WinEvents whose ids are the properties' own, from the object of the client
// area and the child the element extends. A grid of another size tells its
// new row and column counts, a new view the current view, and a cell shown
// before and after whose status reads otherwise (today moved on, a day of
// the next month that is now of this one) its status. Nothing when nothing
// moved; like every WinEvent, nearly nothing while nobody listens.
void AnnounceCalendarChangeToUia(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept;
