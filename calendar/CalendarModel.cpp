#include "calendar/CalendarModel.h"

#include <algorithm>
#include <cmath>

CalendarModel::CalendarModel(TDateTime today)
    : FPage{CalendarMode::Month, ClampToCalendarRange(today)}, FToday(std::trunc(today))
{
}

void CalendarModel::GoPrevious()
{
    if (CanGoPrevious())
        ShiftMonths(-MonthsPerPeriod(Mode()));
}

void CalendarModel::GoNext()
{
    if (CanGoNext())
        ShiftMonths(MonthsPerPeriod(Mode()));
}

void CalendarModel::ZoomOut()
{
    if (FPage.Mode == CalendarMode::Month)
        FPage.Mode = CalendarMode::Year;
    else if (FPage.Mode == CalendarMode::Year)
        FPage.Mode = CalendarMode::Decade;
}

void CalendarModel::GoTo(TDateTime day)
{
    FPage = {CalendarMode::Month, ClampToCalendarRange(day)};
}

bool CalendarModel::FocusDay(TDateTime day)
{
    day = std::trunc(day);
    if (!IsInCalendarRange(day))
        return false;
    FPage.Focused = day;
    return true;
}

bool CalendarModel::FocusCell(int cell)
{
    if (!IsInRange(cell))
        return false;
    switch (Mode()) {
    case CalendarMode::Month: FPage.Focused = CellDate(cell); break;
    case CalendarMode::Year: ShiftMonths(cell - FocusedCell()); break;
    case CalendarMode::Decade: ShiftYears(cell - FocusedCell()); break;
    }
    return true;
}

void CalendarModel::ShiftMonths(int months)
{
    FPage.Focused = AddCalendarMonths(FPage.Focused, months);
}

// The decade view shows neither month nor day, so a move there keeps both and
// holds the year within the range: a move it cannot make changes nothing unseen.
void CalendarModel::ShiftYears(int years)
{
    const DecodedDate from = DecodeDate(Focused());
    const int year =
        std::clamp(from.Year + years, DecodeDate(CalendarFirstDay).Year, DecodeDate(CalendarLastDay).Year);
    FPage.Focused = EncodeDate(year, from.Month, std::min(from.Day, DaysInMonth(year, from.Month)));
}

void CalendarModel::ZoomIn(int cell)
{
    if (Mode() == CalendarMode::Year) {
        ShiftMonths(cell + 1 - static_cast<int>(Month()));
        FPage.Mode = CalendarMode::Month;
    } else if (Mode() == CalendarMode::Decade && IsInRange(cell)) {
        ShiftMonths((cell - FocusedCell()) * 12);
        FPage.Mode = CalendarMode::Year;
    }
}

// Also the day already selected: picking it again must give that day, not
// clear it, so a pick that failed can be retried.
void CalendarModel::Pick(TDateTime day)
{
    FPage.Focused = day;
    FSelected = day;
}

bool CalendarModel::ClickCell(int cell)
{
    if (!IsInRange(cell))
        return false;
    if (Mode() != CalendarMode::Month) {
        ZoomIn(cell);
        return false;
    }
    Pick(CellDate(cell));
    return true;
}

bool CalendarModel::CanActivate(CalendarHit part) const
{
    switch (part.Part) {
    case CalendarHitPart::Previous: return CanGoPrevious();
    case CalendarHitPart::Next: return CanGoNext();
    case CalendarHitPart::Title: return Mode() != CalendarMode::Decade;
    case CalendarHitPart::Cell: return IsInRange(part.Cell);
    case CalendarHitPart::None: break;
    }
    return false;
}

bool CalendarModel::Activate(CalendarHit part)
{
    switch (part.Part) {
    case CalendarHitPart::Previous: GoPrevious(); break;
    case CalendarHitPart::Next: GoNext(); break;
    case CalendarHitPart::Title: ZoomOut(); break;
    case CalendarHitPart::Cell: return ClickCell(part.Cell);
    case CalendarHitPart::None: break;
    }
    return false;
}

bool CalendarModel::SetToday(TDateTime today)
{
    today = std::trunc(today);
    if (today == FToday)
        return false;
    FToday = today;
    return true;
}

bool CalendarModel::TakesKey(CalendarKey key) const
{
    return key != CalendarKey::Escape || Mode() != CalendarMode::Month;
}

bool CalendarModel::PressKey(CalendarKey key)
{
    if (key == CalendarKey::Today) {
        GoTo(FToday);
        return false;
    }
    if (Mode() == CalendarMode::Month) {
        const DecodedDate focused = DecodeDate(Focused());
        switch (key) {
        case CalendarKey::Left: FPage.Focused = ClampToCalendarRange(Focused() - 1); break;
        case CalendarKey::Right: FPage.Focused = ClampToCalendarRange(Focused() + 1); break;
        case CalendarKey::Up: FPage.Focused = ClampToCalendarRange(Focused() - 7); break;
        case CalendarKey::Down: FPage.Focused = ClampToCalendarRange(Focused() + 7); break;
        case CalendarKey::PageUp: ShiftMonths(-1); break;
        case CalendarKey::PageDown: ShiftMonths(1); break;
        case CalendarKey::PageUpFar: ShiftMonths(-12); break;
        case CalendarKey::PageDownFar: ShiftMonths(12); break;
        case CalendarKey::ZoomOut: ZoomOut(); break;
        case CalendarKey::ZoomIn:
        case CalendarKey::Escape:
        case CalendarKey::Today: break;
        case CalendarKey::Home: FPage.Focused = EncodeDate(focused.Year, focused.Month, 1); break;
        case CalendarKey::End:
            FPage.Focused = EncodeDate(focused.Year, focused.Month, DaysInMonth(focused.Year, focused.Month));
            break;
        case CalendarKey::Enter:
        case CalendarKey::Space:
            Pick(Focused());
            return true;
        }
        return false;
    }

    // In the year and decade views a cell is a month or a year; Home and End
    // reach the first and last cell of the period itself, not its neighbours.
    const bool years = Mode() == CalendarMode::Decade;
    const auto move = [&](int cells) { years ? ShiftYears(cells) : ShiftMonths(cells); };
    const int period = years ? 10 : 12;
    const int firstYear = DecodeDate(CalendarFirstDay).Year;
    const int toFirst = years ? std::max(DecadeStart(), firstYear) - Year() : 1 - static_cast<int>(Month());
    const int toLast = years ? DecadeStart() + 9 - Year() : 12 - static_cast<int>(Month());
    switch (key) {
    case CalendarKey::Left: move(-1); break;
    case CalendarKey::Right: move(1); break;
    case CalendarKey::Up: move(-GridOf(Mode()).Columns); break;
    case CalendarKey::Down: move(GridOf(Mode()).Columns); break;
    case CalendarKey::PageUp: move(-period); break;
    case CalendarKey::PageDown: move(period); break;
    case CalendarKey::PageUpFar: move(-10 * period); break;
    case CalendarKey::PageDownFar: move(10 * period); break;
    case CalendarKey::ZoomOut: ZoomOut(); break;
    case CalendarKey::Home: move(toFirst); break;
    case CalendarKey::End: move(toLast); break;
    case CalendarKey::Today: break;
    case CalendarKey::Enter:
    case CalendarKey::Space:
    case CalendarKey::ZoomIn:
    case CalendarKey::Escape: ZoomIn(FocusedCell()); break;
    }
    return false;
}

bool CalendarModel::SetDate(TDateTime day)
{
    day = std::trunc(day);
    if (!IsInCalendarRange(day)) {
        if (FSelected == NoDate)
            return false;
        FSelected = NoDate;
        return true;
    }
    const bool changed = day != FSelected;
    FSelected = day;
    FPage = {CalendarMode::Month, day};
    return changed;
}

bool CalendarModel::AddSelectedDate(TDateTime day)
{
    if (std::trunc(day) == FSelected)
        return false;
    return SetDate(day);
}
