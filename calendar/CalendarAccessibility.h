#pragma once

#include "calendar/CalendarHit.h"
#include "calendar/CalendarModel.h"

#include <optional>
#include <vector>

// What the calendar's parts are to a screen reader, in the calendar's own
// terms: the Win32 object says the same in MSAA's roles and states, and reads
// the words from its string table.

enum class CalendarRole { Calendar, Button, Cell, ColumnHeader };

// The words of our own that name an arrow, describe a cell, name an action
// or a view.
enum class CalendarWord {
    PreviousMonth,
    NextMonth,
    PreviousYear,
    NextYear,
    PreviousDecade,
    NextDecade,
    Today,
    Click,
    Press,
    MonthView,
    YearView,
    DecadeView,
};

// What the window around the model adds to the parts' states. A box disables
// the window, which then takes no input.
struct CalendarWindowState {
    bool Visible = true;
    bool HasFocus = false;
    bool TakesInput = true;
};

struct CalendarPartState {
    bool Unavailable = false;
    bool Invisible = false;
    bool Selected = false;
    bool Focused = false;
    bool Focusable = false;
    bool Selectable = false;

    friend bool operator==(const CalendarPartState&, const CalendarPartState&) = default;
};

CalendarRole RoleOf(CalendarHit part);

// The calendar is focusable, and focused with the window. A cell in the range
// is focusable and selectable, the selected one selected, the focused one
// focused while the window has the focus; a dimmed cell before the range is
// read out but unavailable. A header button that would do nothing is
// unavailable, and so is every part while the window takes no input. A
// weekday header is only read: it takes neither the focus nor the selection.
CalendarPartState StateOf(const CalendarModel& model, CalendarHit part, CalendarWindowState window);

// The arrows are named after the step they take in the view shown; the other
// parts by the locale's names, so nothing here.
std::optional<CalendarWord> NameOf(CalendarMode mode, CalendarHitPart part);

// What no state says about a cell: that it is today, or a day or year of a
// neighbouring month or decade, which must not sound like one of the period
// shown. Empty for the other parts.
std::vector<CalendarWord> DescriptionOf(const CalendarModel& model, CalendarHit part);

// What a view is called among the views the calendar offers.
CalendarWord ViewNameOf(CalendarMode mode);

// A cell is clicked and a button pressed, as long as it is available; the
// calendar itself and its weekday headers have no action.
std::optional<CalendarWord> DefaultActionOf(CalendarHit part, CalendarPartState state);

// Where "move the focus here" may go: a part that takes the focus now.
bool TakesFocus(CalendarPartState state);

// The focused cell while the window has the focus, and the selected cell
// while the grid shows it.
std::optional<CalendarHit> FocusedPart(const CalendarModel& model, bool hasFocus);
std::optional<CalendarHit> SelectedPart(const CalendarModel& model);
