#include "calendarview/accessibility/WinEvents.h"

#include "calendar/CalendarGrid.h"
#include "calendar/CalendarNavigation.h"
#include "calendarview/accessibility/MsaaChildren.h"

#include <string>
#include <vector>

namespace {

void Raise(DWORD event, HWND window, LONG child) noexcept { NotifyWinEvent(event, window, OBJID_CLIENT, child); }

void RaiseForCell(DWORD event, HWND window, const CalendarModel& model, int cell) noexcept
{
    Raise(event, window, ChildOf(model, {CalendarHitPart::Cell, cell}));
}

// Parts shown both before and after keep their ids; those whose state differs say so.
void AnnounceStateChanges(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept
{
    try {
        const CalendarWindowState shown = WindowStateOf(window);
        ForEachKeptPart(before, after, [&](CalendarHit part, CalendarHit was, LONG child) {
            if (StateOf(before, was, shown) != StateOf(after, part, shown))
                Raise(EVENT_OBJECT_STATECHANGE, window, child);
        });
    } catch (...) {
        // A state event less is better than an exception in the control's window procedure.
    }
}

}

void AnnounceCalendarChange(HWND window, const CalendarModel& before, const CalendarModel& after) noexcept
{
    const bool newGrid = before.Mode() != after.Mode() || before.PeriodStart() != after.PeriodStart();
    if (newGrid) {
        Raise(EVENT_OBJECT_REORDER, window, CHILDID_SELF);
        Raise(EVENT_OBJECT_NAMECHANGE, window, CHILDID_SELF);
        Raise(EVENT_OBJECT_NAMECHANGE, window, ChildOf(after, {CalendarHitPart::Title}));
    }
    AnnounceStateChanges(window, before, after);
    if ((newGrid || before.Focused() != after.Focused()) && GetFocus() == window)
        AnnounceCalendarFocus(window, after);
    if (before.Selected() == after.Selected())
        return;
    if (after.Selected() != NoDate) {
        if (const int cell = after.CellHolding(after.Selected()); cell >= 0)
            RaiseForCell(EVENT_OBJECT_SELECTION, window, after, cell);
    } else if (const int cell = after.CellHolding(before.Selected()); cell >= 0) {
        RaiseForCell(EVENT_OBJECT_SELECTIONREMOVE, window, after, cell);
    }
    // The control's value is the selected day, whatever input moved it.
    Raise(EVENT_OBJECT_VALUECHANGE, window, CHILDID_SELF);
}

void AnnounceCalendarTakesInput(HWND window, const CalendarModel& model) noexcept
{
    Raise(EVENT_OBJECT_STATECHANGE, window, CHILDID_SELF);
    if (const int cell = model.FocusedCell(); cell >= 0)
        RaiseForCell(EVENT_OBJECT_STATECHANGE, window, model, cell);
}

void AnnounceCalendarFocus(HWND window, const CalendarModel& model) noexcept
{
    if (const int cell = model.FocusedCell(); cell >= 0)
        RaiseForCell(EVENT_OBJECT_FOCUS, window, model, cell);
}

void AnnounceCalendarRenames(HWND window, const CalendarModel& model, const CalendarSpokenNames& before,
                             const CalendarSpokenNames& after)
{
    // A text the other side lacks reads as none.
    const auto differs = [](const std::vector<std::wstring>& from, const std::vector<std::wstring>& to, int at) {
        const auto index = static_cast<std::size_t>(at);
        return (index < from.size() ? from[index] : std::wstring()) != (index < to.size() ? to[index] : std::wstring());
    };
    if (before.Title != after.Title) {
        Raise(EVENT_OBJECT_NAMECHANGE, window, CHILDID_SELF);
        Raise(EVENT_OBJECT_NAMECHANGE, window, ChildOf(model, {CalendarHitPart::Title}));
    }
    for (int column = 0; model.Mode() == CalendarMode::Month && column < GridOf(model.Mode()).Columns; ++column)
        if (differs(before.Weekdays, after.Weekdays, column))
            Raise(EVENT_OBJECT_NAMECHANGE, window, ChildOf(model, {CalendarHitPart::Weekday, column}));
    for (int cell = 0; cell < GridOf(model.Mode()).Cells(); ++cell)
        if (differs(before.Cells, after.Cells, cell))
            RaiseForCell(EVENT_OBJECT_NAMECHANGE, window, model, cell);
    if (model.Selected() != NoDate && before.SelectedDay != after.SelectedDay)
        Raise(EVENT_OBJECT_VALUECHANGE, window, CHILDID_SELF);
}
