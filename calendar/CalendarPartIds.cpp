#include "calendar/CalendarPartIds.h"

#include "calendar/CalendarNavigation.h"

namespace {

// Three header parts for each of the three modes, then one block of numbers
// per mode's cells. Day numbers are the days' own serials, which start at 1
// for the dimmed 31 December 1899; months and years are far above the last day.
constexpr std::int32_t HeaderParts = 3;
constexpr std::int32_t DayBase = 16;
constexpr std::int32_t MonthBase = 3'000'000;
constexpr std::int32_t YearBase = 4'000'000;

std::int32_t ModeIndex(CalendarMode mode) { return static_cast<std::int32_t>(mode); }

}

std::int32_t CalendarPartId(const CalendarPage& page, CalendarHit part)
{
    if (!IsShown(page, part))
        return 0;
    if (part.Part != CalendarHitPart::Cell)
        return ModeIndex(page.Mode) * HeaderParts + static_cast<std::int32_t>(part.Part);
    const TDateTime first = page.CellDate(part.Cell);
    const DecodedDate date = DecodeDate(first);
    switch (page.Mode) {
    case CalendarMode::Month:
        return DayBase + static_cast<std::int32_t>(first);
    case CalendarMode::Year:
        return MonthBase + date.Year * 12 + static_cast<std::int32_t>(date.Month) - 1;
    case CalendarMode::Decade:
        break;
    }
    return YearBase + date.Year;
}

std::optional<CalendarHit> CalendarPartWithId(const CalendarPage& page, std::int32_t id)
{
    if (id == 0)
        return CalendarHit{};
    for (const CalendarHitPart header : {CalendarHitPart::Previous, CalendarHitPart::Title, CalendarHitPart::Next})
        if (CalendarPartId(page, {header}) == id)
            return CalendarHit{header};
    for (int cell = 0; cell < GridOf(page.Mode).Cells(); ++cell)
        if (CalendarPartId(page, {CalendarHitPart::Cell, cell}) == id)
            return CalendarHit{CalendarHitPart::Cell, cell};
    return std::nullopt;
}
