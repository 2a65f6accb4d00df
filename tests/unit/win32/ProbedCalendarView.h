#pragma once

#include "calendarview/CalendarProbe.h"
#include "calendarview/CalendarProbeMessages.h"

#include <utility>

// The control as the test programs see it: it answers the probe's messages.
class ProbedCalendarView : public TCalendarView {
public:
    template <typename... Arguments>
    explicit ProbedCalendarView(Arguments&&... arguments) : TCalendarView(std::forward<Arguments>(arguments)...)
    {
        InstallCalendarProbe(*this);
    }
};

// A day as the control's messages answer it.
inline LRESULT Day(TDateTime day) { return static_cast<LRESULT>(day); }
