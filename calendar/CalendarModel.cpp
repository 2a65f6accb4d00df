#include "calendar/CalendarModel.h"

#include <algorithm>
#include <cmath>

namespace {

TDateTime WholeDay(TDateTime value) { return std::trunc(value); }

bool InRange(TDateTime day) { return day >= CalendarFirstDay && day <= CalendarLastDay; }

TDateTime ClampDay(TDateTime day)
{
    if (std::isnan(day))
        return CalendarFirstDay;
    return std::clamp(WholeDay(day), CalendarFirstDay, CalendarLastDay);
}

unsigned DaysInMonth(int year, unsigned month)
{
    const TDateTime first = EncodeDate(year, month, 1);
    const TDateTime next = month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1);
    return static_cast<unsigned>(next - first);
}

// The decade grid starts with the year before the decade.
constexpr int DecadeLead = 1;
constexpr int PeriodCells = GridOf(CalendarMode::Year).Cells();

}

int DayOfWeek(TDateTime day)
{
    // Day 0, 30 December 1899, was a Saturday.
    const long long n = static_cast<long long>(WholeDay(day)) + 6;
    return static_cast<int>((n % 7 + 7) % 7);
}

CalendarModel::CalendarModel(TDateTime focused) : FFocused(ClampDay(focused)) {}

int CalendarModel::Year() const { return DecodeDate(FFocused).Year; }

unsigned CalendarModel::Month() const { return DecodeDate(FFocused).Month; }

int CalendarModel::DecadeStart() const { return Year() / 10 * 10; }

TDateTime CalendarModel::PeriodStart() const
{
    switch (FMode) {
    case CalendarMode::Month:
        return EncodeDate(Year(), Month(), 1);
    case CalendarMode::Year:
        return EncodeDate(Year(), 1, 1);
    case CalendarMode::Decade:
        break;
    }
    return EncodeDate(DecadeStart(), 1, 1);
}

TDateTime CalendarModel::CellDate(int cell) const
{
    if (cell < 0 || cell >= GridOf(FMode).Cells())
        return NoDate;
    switch (FMode) {
    case CalendarMode::Month: {
        const TDateTime first = PeriodStart();
        const TDateTime day = first - DayOfWeek(first) + cell;
        return InRange(day) ? day : NoDate;
    }
    case CalendarMode::Year:
        return EncodeDate(Year(), static_cast<unsigned>(cell) + 1, 1);
    case CalendarMode::Decade:
        break;
    }
    const int year = DecadeStart() - DecadeLead + cell;
    return year >= 1 && year <= 9999 ? EncodeDate(year, 1, 1) : NoDate;
}

int CalendarModel::DayCell(TDateTime day) const
{
    day = WholeDay(day);
    if (FMode != CalendarMode::Month || !InRange(day))
        return -1;
    const TDateTime first = PeriodStart();
    const TDateTime cell = day - (first - DayOfWeek(first));
    return cell >= 0 && cell < GridOf(CalendarMode::Month).Cells() ? static_cast<int>(cell) : -1;
}

int CalendarModel::CellHolding(TDateTime day) const
{
    if (!InRange(WholeDay(day)))
        return -1;
    const DecodedDate date = DecodeDate(day);
    switch (FMode) {
    case CalendarMode::Month:
        return DayCell(day);
    case CalendarMode::Year:
        return date.Year == Year() ? static_cast<int>(date.Month) - 1 : -1;
    case CalendarMode::Decade:
        break;
    }
    const int cell = date.Year - DecadeStart() + DecadeLead;
    return cell >= 0 && cell < PeriodCells ? cell : -1;
}

int CalendarModel::FocusedCell() const
{
    switch (FMode) {
    case CalendarMode::Month:
        return DayCell(FFocused);
    case CalendarMode::Year:
        return static_cast<int>(Month()) - 1;
    case CalendarMode::Decade:
        break;
    }
    return Year() - DecadeStart() + DecadeLead;
}

bool CalendarModel::IsOutsidePeriod(int cell) const
{
    switch (FMode) {
    case CalendarMode::Month: {
        const TDateTime day = CellDate(cell);
        return day != NoDate && DecodeDate(day).Month != Month();
    }
    case CalendarMode::Year:
        return false;
    case CalendarMode::Decade:
        break;
    }
    return cell == 0 || cell == PeriodCells - 1;
}

bool CalendarModel::CanGoPrevious() const
{
    switch (FMode) {
    case CalendarMode::Month:
        return Year() > 1 || Month() > 1;
    case CalendarMode::Year:
        return Year() > 1;
    case CalendarMode::Decade:
        break;
    }
    return DecadeStart() > 0;
}

bool CalendarModel::CanGoNext() const
{
    switch (FMode) {
    case CalendarMode::Month:
        return Year() < 9999 || Month() < 12;
    case CalendarMode::Year:
        return Year() < 9999;
    case CalendarMode::Decade:
        break;
    }
    return DecadeStart() < 9990;
}

namespace {

int MonthsPerPeriod(CalendarMode mode)
{
    switch (mode) {
    case CalendarMode::Month:
        return 1;
    case CalendarMode::Year:
        return 12;
    case CalendarMode::Decade:
        break;
    }
    return 120;
}

}

void CalendarModel::GoPrevious()
{
    if (CanGoPrevious())
        ShiftMonths(-MonthsPerPeriod(FMode));
}

void CalendarModel::GoNext()
{
    if (CanGoNext())
        ShiftMonths(MonthsPerPeriod(FMode));
}

void CalendarModel::ZoomOut()
{
    if (FMode == CalendarMode::Month)
        FMode = CalendarMode::Year;
    else if (FMode == CalendarMode::Year)
        FMode = CalendarMode::Decade;
}

// Moves the focus by whole months, keeping its day where the month is long
// enough and stopping at the first and last month of the range.
void CalendarModel::ShiftMonths(int months)
{
    const DecodedDate focused = DecodeDate(FFocused);
    const long long index = std::clamp(static_cast<long long>(focused.Year) * 12 + focused.Month - 1 + months,
                                       12LL, 9999LL * 12 + 11);
    const int year = static_cast<int>(index / 12);
    const unsigned month = static_cast<unsigned>(index % 12) + 1;
    FFocused = EncodeDate(year, month, std::min(focused.Day, DaysInMonth(year, month)));
}

void CalendarModel::ZoomIn(int cell)
{
    if (FMode == CalendarMode::Year) {
        ShiftMonths(cell + 1 - static_cast<int>(Month()));
        FMode = CalendarMode::Month;
    } else if (FMode == CalendarMode::Decade && CellDate(cell) != NoDate) {
        ShiftMonths((cell - FocusedCell()) * 12);
        FMode = CalendarMode::Year;
    }
}

// Also the day already selected: picking it again must give that day, not
// clear it, so a pick that failed can be retried.
bool CalendarModel::Select(TDateTime day)
{
    FSelected = day;
    return true;
}

bool CalendarModel::ClickCell(int cell)
{
    const TDateTime date = CellDate(cell);
    if (date == NoDate)
        return false;
    if (FMode != CalendarMode::Month) {
        ZoomIn(cell);
        return false;
    }
    FFocused = date;
    return Select(date);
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

void CalendarModel::GoTo(TDateTime day)
{
    FFocused = ClampDay(day);
    FMode = CalendarMode::Month;
}

void CalendarModel::Wheel(int delta)
{
    // Turning back starts afresh rather than first undoing the other way's rest.
    if (FWheel != 0 && (delta > 0) != (FWheel > 0))
        FWheel = 0;
    FWheel += delta;
    for (; FWheel >= WheelNotch; FWheel -= WheelNotch)
        GoPrevious();
    for (; FWheel <= -WheelNotch; FWheel += WheelNotch)
        GoNext();
}

bool CalendarModel::CanAct(CalendarHit part) const
{
    switch (part.Part) {
    case CalendarHitPart::Previous: return CanGoPrevious();
    case CalendarHitPart::Next: return CanGoNext();
    case CalendarHitPart::Title: return FMode != CalendarMode::Decade;
    case CalendarHitPart::Cell: return CellDate(part.Cell) != NoDate;
    case CalendarHitPart::None: break;
    }
    return false;
}

void CalendarModel::Hover(CalendarHit part)
{
    FUnderPointer = part;
    if (!FPress)
        FHot = CanAct(part) ? part : CalendarHit{};
    else
        FHot = part == FPress->Part && FMode == FPress->Mode && PeriodStart() == FPress->Period ? part : CalendarHit{};
}

void CalendarModel::PointerDown(CalendarHit part)
{
    FLastClickActedOnCell = false;
    FPress.reset();
    if (CanAct(part))
        FPress = Press{part, FMode, PeriodStart()};
    Hover(part);
}

void CalendarModel::PointerDoubleClick(CalendarHit part)
{
    if (FLastClickActedOnCell && part.Part == CalendarHitPart::Cell) {
        FLastClickActedOnCell = false;
        FPress.reset();
        Hover(part);
        return;
    }
    PointerDown(part);
}

void CalendarModel::PointerMove(CalendarHit part)
{
    Hover(part);
}

bool CalendarModel::PointerUp(CalendarHit part)
{
    Hover(part);
    const bool armed = FPress && FHot == FPress->Part;
    FPress.reset();
    bool changed = false;
    if (armed) {
        changed = Activate(part);
        FLastClickActedOnCell = part.Part == CalendarHitPart::Cell;
    }
    Hover(part);
    return changed;
}

void CalendarModel::PointerCancel()
{
    FPress.reset();
    Hover(FUnderPointer);
}

void CalendarModel::PointerLeave()
{
    Hover({});
}

bool CalendarModel::PressKey(CalendarKey key)
{
    if (FMode == CalendarMode::Month) {
        const DecodedDate focused = DecodeDate(FFocused);
        switch (key) {
        case CalendarKey::Left: FFocused = ClampDay(FFocused - 1); break;
        case CalendarKey::Right: FFocused = ClampDay(FFocused + 1); break;
        case CalendarKey::Up: FFocused = ClampDay(FFocused - 7); break;
        case CalendarKey::Down: FFocused = ClampDay(FFocused + 7); break;
        case CalendarKey::PageUp: ShiftMonths(-1); break;
        case CalendarKey::PageDown: ShiftMonths(1); break;
        case CalendarKey::PageUpFar: ShiftMonths(-12); break;
        case CalendarKey::PageDownFar: ShiftMonths(12); break;
        case CalendarKey::ZoomOut: ZoomOut(); break;
        case CalendarKey::ZoomIn: break;
        case CalendarKey::Home: FFocused = EncodeDate(focused.Year, focused.Month, 1); break;
        case CalendarKey::End:
            FFocused = EncodeDate(focused.Year, focused.Month, DaysInMonth(focused.Year, focused.Month));
            break;
        case CalendarKey::Enter:
        case CalendarKey::Space: return Select(FFocused);
        }
        return false;
    }

    // In the year and decade views a cell is a month or a year; Home and End
    // reach the first and last cell of the period itself, not its neighbours.
    const int unit = FMode == CalendarMode::Year ? 1 : 12;
    const int toFirst = FMode == CalendarMode::Year ? 1 - static_cast<int>(Month()) : std::max(DecadeStart(), 1) - Year();
    const int toLast = FMode == CalendarMode::Year ? 12 - static_cast<int>(Month()) : DecadeStart() + 9 - Year();
    switch (key) {
    case CalendarKey::Left: ShiftMonths(-unit); break;
    case CalendarKey::Right: ShiftMonths(unit); break;
    case CalendarKey::Up: ShiftMonths(-GridOf(FMode).Columns * unit); break;
    case CalendarKey::Down: ShiftMonths(GridOf(FMode).Columns * unit); break;
    case CalendarKey::PageUp: ShiftMonths(-MonthsPerPeriod(FMode)); break;
    case CalendarKey::PageDown: ShiftMonths(MonthsPerPeriod(FMode)); break;
    case CalendarKey::PageUpFar: ShiftMonths(-10 * MonthsPerPeriod(FMode)); break;
    case CalendarKey::PageDownFar: ShiftMonths(10 * MonthsPerPeriod(FMode)); break;
    case CalendarKey::ZoomOut: ZoomOut(); break;
    case CalendarKey::Home: ShiftMonths(toFirst * unit); break;
    case CalendarKey::End: ShiftMonths(toLast * unit); break;
    case CalendarKey::Enter:
    case CalendarKey::Space:
    case CalendarKey::ZoomIn: ZoomIn(FocusedCell()); break;
    }
    return false;
}

bool CalendarModel::SetDate(TDateTime day)
{
    day = WholeDay(day);
    if (!InRange(day)) {
        if (FSelected == NoDate)
            return false;
        FSelected = NoDate;
        return true;
    }
    const bool changed = day != FSelected;
    FSelected = day;
    FFocused = day;
    FMode = CalendarMode::Month;
    return changed;
}

bool CalendarModel::AddSelectedDate(TDateTime day)
{
    if (WholeDay(day) == FSelected)
        return false;
    return SetDate(day);
}
