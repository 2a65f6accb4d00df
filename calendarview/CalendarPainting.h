#pragma once

#include "calendar/CalendarLayout.h"
#include "calendar/CalendarModel.h"
#include "calendar/CalendarPointer.h"
#include "calendarview/CalendarFonts.h"
#include "calendarview/CalendarNames.h"

// Everything one picture of the calendar depends on.
struct CalendarPicture {
    const CalendarModel& Model;
    const CalendarLayout& Layout;
    const CalendarNames& Names;
    const CalendarFonts& Fonts;
    unsigned Dpi;
    // The part under the mouse, and whether it is held down.
    const CalendarPointer& Pointer;
    // Whether the control has the keyboard focus, which shows on the focused cell.
    bool HasFocus;
};

// Draws the whole control into dc, whose origin is the client area's, in the
// system's colours only: the part under the mouse framed in the hot-tracking
// colour, a header button held down filled with the highlight, so both stay
// visible in a high-contrast theme. Every text shrinks to fit its room, and
// the focus mark is as thick as the system's focus border.
void PaintCalendar(HDC dc, const RECT& bounds, const CalendarPicture& picture);
