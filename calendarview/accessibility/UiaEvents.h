#pragma once

#include "calendar/CalendarModel.h"
#include "calendarview/accessibility/UiaElementOwner.h"
#include "calendarview/accessibility/UiaPatternProviders.h"

#include <windows.h>

// UI Automation's functions for raising events. They are looked up at run
// time, from the system folder: an exe that imported UIAutomationCore would
// load it at every start, for clients that are seldom there.
struct UiaEventFunctions {
    BOOL(WINAPI* ClientsAreListening)();
    HRESULT(WINAPI* RaiseStructureChangedEvent)(IRawElementProviderSimple*, enum StructureChangeType, int*, int);
    HRESULT(WINAPI* RaiseAutomationPropertyChangedEvent)(IRawElementProviderSimple*, PROPERTYID, VARIANT, VARIANT);
};

// Looked up once, on first use. A test sets entries to fakes, or to null to
// play a system without them.
UiaEventFunctions& UiaEvents();

// What UI Automation's clients hear after a change of the model, where MSAA's
// events have no counterpart for them: a new view or period invalidates the
// calendar's children (EVENT_OBJECT_REORDER's part), and a grid of another
// size tells its new row and column counts. Nothing while no client listens.
void AnnounceCalendarChangeToUia(UiaElementOwner& owner, const CalendarModel& before,
                                 const CalendarModel& after) noexcept;
