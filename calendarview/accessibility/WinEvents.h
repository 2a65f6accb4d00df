#pragma once

#include "calendar/CalendarModel.h"
#include "calendarview/accessibility/AccessibleCalendarHost.h"

#include <windows.h>

// The events a screen reader follows. After a change of the model: a new
// view or period reorders the children and renames the control and its
// title; each part that stays but changes its state says so; a moved focus
// (or a new grid under it) focuses the cell, and a new selection selects its
// cell or removes the old one and changes the control's value. Nothing when
// nothing moved.
void AnnounceCalendarChange(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept;

// The window the control sits in was disabled behind a box, or enabled again
// once it closed: the control and its focused cell, each unavailable while
// the box is open, say that their state changed. A reader that keeps states
// reads the others when it comes to them.
void AnnounceCalendarTakesInput(HWND window, const CalendarModel& model) noexcept;

// When the control receives the keyboard focus, the focus goes on to its focused cell.
void AnnounceCalendarFocus(HWND window, const CalendarModel& model) noexcept;

// After the names were read again (the user changed the regional settings):
// every part whose name changed is renamed (the weekday headers too), the
// control with its title, and the control's value when the selected day
// reads otherwise now.
void AnnounceCalendarRenames(HWND window, const CalendarModel& model, const CalendarSpokenNames& before,
                             const CalendarSpokenNames& after);
