#pragma once

#include "calendar/CalendarHit.h"

#include <windows.h>

// The test probe: messages the calendar view answers, also from another
// process, so that the end-to-end cases can find and read its parts. Days travel as whole TDateTime
// values (days since 30 December 1899) in a signed integer.
enum : UINT {
    // Returns the selected day, or -700000 when no day is selected.
    CVM_GETSELECTED = WM_USER + 0x100,
    // wParam: a day. Returns MAKELONG(x, y), the centre of its cell in client
    // coordinates, or -1 when the day is not shown.
    CVM_GETDAYPOINT,
    // wParam: a header button's CalendarHitPart. Returns MAKELONG(x, y) of its
    // centre in client coordinates, or -1 for any other part.
    CVM_GETPARTPOINT,
    // Returns the CalendarViewMode shown now.
    CVM_GETVIEWMODE,
    // Returns the first day of the shown period: the month in the month view,
    // the year in the year view, the decade's first year in the decade view.
    CVM_GETPERIODSTART,
    // Returns the day that has the keyboard focus.
    CVM_GETFOCUSEDDAY,
    // wParam: a cell of the shown grid (a day, month or year, in reading
    // order from 0). Returns MAKELONG(x, y) of its centre, or -1 for no such cell.
    CVM_GETCELLPOINT,
    // wParam: a CalendarFont. Returns the HFONT of that part at its full size
    // (a text too wide for its room takes a smaller one), a handle of the
    // control's own process, or 0 for no such part.
    CVM_GETFONT,
    // Returns the day the control marks as today.
    CVM_GETTODAY,
};

enum CalendarFont : WPARAM { CalendarDayFont = 0, CalendarHeaderFont = 1, CalendarWeekdayFont = 2 };
enum CalendarViewMode : LRESULT { CalendarMonthView = 0, CalendarYearView = 1, CalendarDecadeView = 2 };
