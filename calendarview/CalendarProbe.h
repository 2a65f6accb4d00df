#pragma once

#include "calendarview/CalendarView.h"

// Makes the view answer the messages of CalendarProbeMessages.h, also from
// another process, until its window goes. Only test programs install it: the
// shipped control answers none of them.
void InstallCalendarProbe(TCalendarView& view);
