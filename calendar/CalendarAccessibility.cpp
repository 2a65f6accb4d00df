#include "calendar/CalendarAccessibility.h"

namespace {

CalendarPartState CellState(const CalendarModel& model, int cell, CalendarWindowState window)
{
    if (model.CellDate(cell) == NoDate)
        return {.Unavailable = true, .Invisible = true};
    const bool selected = cell == model.CellHolding(model.Selected());
    if (!model.IsInRange(cell))
        return {.Unavailable = true};
    if (!window.TakesInput)
        return {.Unavailable = true, .Selected = selected};
    return {.Selected = selected,
            .Focused = window.HasFocus && cell == model.FocusedCell(),
            .Focusable = true,
            .Selectable = true};
}

std::optional<CalendarHit> CellPart(int cell)
{
    if (cell < 0)
        return std::nullopt;
    return CalendarHit{CalendarHitPart::Cell, cell};
}

}

CalendarRole RoleOf(CalendarHit part)
{
    switch (part.Part) {
    case CalendarHitPart::None: return CalendarRole::Calendar;
    case CalendarHitPart::Cell: return CalendarRole::Cell;
    case CalendarHitPart::Weekday: return CalendarRole::ColumnHeader;
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next: break;
    }
    return CalendarRole::Button;
}

CalendarPartState StateOf(const CalendarModel& model, CalendarHit part, CalendarWindowState window)
{
    const bool off = !window.TakesInput;
    switch (part.Part) {
    case CalendarHitPart::None:
        return {.Unavailable = off, .Invisible = !window.Visible, .Focused = window.HasFocus, .Focusable = true};
    case CalendarHitPart::Previous:
    case CalendarHitPart::Title:
    case CalendarHitPart::Next:
        return {.Unavailable = off || !model.CanActivate(part)};
    case CalendarHitPart::Weekday:
        return {.Unavailable = off};
    case CalendarHitPart::Cell:
        break;
    }
    return CellState(model, part.Cell, window);
}

std::optional<CalendarWord> NameOf(CalendarMode mode, CalendarHitPart part)
{
    if (part != CalendarHitPart::Previous && part != CalendarHitPart::Next)
        return std::nullopt;
    const bool next = part == CalendarHitPart::Next;
    switch (mode) {
    case CalendarMode::Month: return next ? CalendarWord::NextMonth : CalendarWord::PreviousMonth;
    case CalendarMode::Year: return next ? CalendarWord::NextYear : CalendarWord::PreviousYear;
    case CalendarMode::Decade: break;
    }
    return next ? CalendarWord::NextDecade : CalendarWord::PreviousDecade;
}

std::vector<CalendarWord> DescriptionOf(const CalendarModel& model, CalendarHit part)
{
    std::vector<CalendarWord> words;
    if (part.Part != CalendarHitPart::Cell)
        return words;
    const bool month = model.Mode() == CalendarMode::Month;
    const TDateTime first = model.CellDate(part.Cell);
    if (month && first == model.Today())
        words.push_back(CalendarWord::Today);
    if (model.IsOutsidePeriod(part.Cell)) {
        const bool before = first < model.PeriodStart();
        if (month)
            words.push_back(before ? CalendarWord::PreviousMonth : CalendarWord::NextMonth);
        else
            words.push_back(before ? CalendarWord::PreviousDecade : CalendarWord::NextDecade);
    }
    return words;
}

CalendarWord ViewNameOf(CalendarMode mode)
{
    switch (mode) {
    case CalendarMode::Month: return CalendarWord::MonthView;
    case CalendarMode::Year: return CalendarWord::YearView;
    case CalendarMode::Decade: break;
    }
    return CalendarWord::DecadeView;
}

std::optional<CalendarWord> DefaultActionOf(CalendarHit part, CalendarPartState state)
{
    if (part.Part == CalendarHitPart::None || part.Part == CalendarHitPart::Weekday || state.Unavailable)
        return std::nullopt;
    return part.Part == CalendarHitPart::Cell ? CalendarWord::Click : CalendarWord::Press;
}

bool TakesFocus(CalendarPartState state) { return state.Focusable && !state.Unavailable; }

std::optional<CalendarHit> FocusedPart(const CalendarModel& model, bool hasFocus)
{
    return hasFocus ? CellPart(model.FocusedCell()) : std::nullopt;
}

std::optional<CalendarHit> SelectedPart(const CalendarModel& model) { return CellPart(model.CellHolding(model.Selected())); }
