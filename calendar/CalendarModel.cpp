#include "calendar/CalendarModel.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// What a key does: moves the focus by cells (a day, a month or a year, as the
// view shows), rows, periods of the view or of the next larger one, or to the
// period's first or last cell; zooms; returns to today; picks. A key left to
// the window is one the model does not take.
enum class KeyAction {
    Nothing, Cells, Rows, Periods, LargerPeriods, First, Last, ZoomOut, ZoomIn, Today, Pick, LeftToWindow
};

// What each key does in the month view and in the year and decade views. By
// is a move's direction.
struct KeyMeaning {
    CalendarKey Key;
    KeyAction InMonth;
    KeyAction Wider;
    int By = 0;
};

constexpr KeyMeaning KeyMeanings[] = {
    {CalendarKey::Left, KeyAction::Cells, KeyAction::Cells, -1},
    {CalendarKey::Right, KeyAction::Cells, KeyAction::Cells, 1},
    {CalendarKey::Up, KeyAction::Rows, KeyAction::Rows, -1},
    {CalendarKey::Down, KeyAction::Rows, KeyAction::Rows, 1},
    {CalendarKey::PageUp, KeyAction::Periods, KeyAction::Periods, -1},
    {CalendarKey::PageDown, KeyAction::Periods, KeyAction::Periods, 1},
    {CalendarKey::PageUpFar, KeyAction::LargerPeriods, KeyAction::LargerPeriods, -1},
    {CalendarKey::PageDownFar, KeyAction::LargerPeriods, KeyAction::LargerPeriods, 1},
    {CalendarKey::Home, KeyAction::First, KeyAction::First},
    {CalendarKey::End, KeyAction::Last, KeyAction::Last},
    {CalendarKey::Enter, KeyAction::Pick, KeyAction::ZoomIn},
    {CalendarKey::Space, KeyAction::Pick, KeyAction::ZoomIn},
    {CalendarKey::ZoomOut, KeyAction::ZoomOut, KeyAction::ZoomOut},
    {CalendarKey::ZoomIn, KeyAction::Nothing, KeyAction::ZoomIn},
    {CalendarKey::Today, KeyAction::Today, KeyAction::Today},
    {CalendarKey::Escape, KeyAction::LeftToWindow, KeyAction::ZoomIn},
};

constexpr bool InKeyOrder()
{
    for (std::size_t i = 0; i < std::size(KeyMeanings); ++i)
        if (KeyMeanings[i].Key != static_cast<CalendarKey>(i))
            return false;
    return std::size(KeyMeanings) == static_cast<std::size_t>(CalendarKey::Escape) + 1;
}
static_assert(InKeyOrder(), "one row per key, in the order of CalendarKey");

const KeyMeaning& MeaningOf(CalendarKey key) { return KeyMeanings[static_cast<std::size_t>(key)]; }

KeyAction ActionOf(CalendarKey key, CalendarMode mode)
{
    return mode == CalendarMode::Month ? MeaningOf(key).InMonth : MeaningOf(key).Wider;
}

// Where the focused day, month or year stands in the period shown, which
// holds Count of them; Home and End reach the period's own first and last,
// not its neighbours'.
struct PlaceInPeriod {
    int Index;
    int Count;
};

PlaceInPeriod PlaceOf(const CalendarPage& page)
{
    const DecodedDate focused = DecodeDate(page.Focused);
    switch (page.Mode) {
    case CalendarMode::Month:
        return {static_cast<int>(focused.Day) - 1, static_cast<int>(DaysInMonth(focused.Year, focused.Month))};
    case CalendarMode::Year:
        return {static_cast<int>(focused.Month) - 1, 12};
    case CalendarMode::Decade:
        break;
    }
    return {focused.Year - page.DecadeStart(), 10};
}

}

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
    const int year = std::clamp(from.Year + years, CalendarFirstYear, CalendarLastYear);
    FPage.Focused = EncodeDate(year, from.Month, std::min(from.Day, DaysInMonth(year, from.Month)));
}

// A cell is a day, a month or a year, as the view shows.
void CalendarModel::MoveCells(int cells)
{
    switch (Mode()) {
    case CalendarMode::Month: FPage.Focused = ClampToCalendarRange(Focused() + cells); break;
    case CalendarMode::Year: ShiftMonths(cells); break;
    case CalendarMode::Decade: ShiftYears(cells); break;
    }
}

void CalendarModel::MovePeriods(int periods)
{
    if (Mode() == CalendarMode::Decade)
        ShiftYears(periods * 10);
    else
        ShiftMonths(periods * MonthsPerPeriod(Mode()));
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
    case CalendarHitPart::Weekday:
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
    case CalendarHitPart::Weekday:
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

bool CalendarModel::TakesKey(CalendarKey key) const { return ActionOf(key, Mode()) != KeyAction::LeftToWindow; }

bool CalendarModel::PressKey(CalendarKey key)
{
    const int by = MeaningOf(key).By;
    const PlaceInPeriod place = PlaceOf(FPage);
    switch (ActionOf(key, Mode())) {
    case KeyAction::Cells: MoveCells(by); break;
    case KeyAction::Rows: MoveCells(by * GridOf(Mode()).Columns); break;
    case KeyAction::Periods: MovePeriods(by); break;
    // The next larger period: a year of months, a decade of years, a century of decades.
    case KeyAction::LargerPeriods: MovePeriods(by * (Mode() == CalendarMode::Month ? 12 : 10)); break;
    case KeyAction::First: MoveCells(-place.Index); break;
    case KeyAction::Last: MoveCells(place.Count - 1 - place.Index); break;
    case KeyAction::ZoomOut: ZoomOut(); break;
    case KeyAction::ZoomIn: ZoomIn(FocusedCell()); break;
    case KeyAction::Today: GoTo(FToday); break;
    case KeyAction::Pick: Pick(Focused()); return true;
    case KeyAction::Nothing:
    case KeyAction::LeftToWindow: break;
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
