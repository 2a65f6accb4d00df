#include "calendar/CalendarPartIds.h"

#include "calendar/CalendarNavigation.h"

namespace {

// One run of numbers, given to one kind of part.
struct IdBlock {
    std::int32_t First;
    std::int32_t Count;

    constexpr std::int32_t End() const noexcept { return First + Count; }
};

// The blocks lie end to end, each as long as its kind's whole range, so two
// can never meet: 0 is the calendar; then the header's three parts of each
// mode; the seven weekday headers of the month view; one number
// for each day the month view can show, from the dimmed Sunday 31 December
// 1899 that opens January 1900; one for each month of the range; one for each
// year the decade view can show, from the dimmed 1899.
constexpr std::int32_t HeaderParts = 3;
constexpr TDateTime FirstShownDay = CalendarFirstDay - 1;
constexpr int FirstShownYear = CalendarFirstYear - 1;
constexpr IdBlock Headers{1, 3 * HeaderParts};
constexpr IdBlock Weekdays{Headers.End(), 7};
constexpr IdBlock Days{Weekdays.End(), static_cast<std::int32_t>(CalendarLastDay - FirstShownDay) + 1};
constexpr IdBlock Months{Days.End(), (CalendarLastYear - CalendarFirstYear + 1) * 12};
constexpr IdBlock Years{Months.End(), CalendarLastYear - FirstShownYear + 1};

std::int32_t ModeIndex(CalendarMode mode) { return static_cast<std::int32_t>(mode); }

}

std::int32_t CalendarPartId(const CalendarPage& page, CalendarHit part)
{
    if (!IsShown(page, part))
        return 0;
    if (part.Part == CalendarHitPart::Weekday)
        return Weekdays.First + part.Cell;
    if (part.Part != CalendarHitPart::Cell)
        return Headers.First + ModeIndex(page.Mode) * HeaderParts + static_cast<std::int32_t>(part.Part) - 1;
    const TDateTime first = page.CellDate(part.Cell);
    const DecodedDate date = DecodeDate(first);
    switch (page.Mode) {
    case CalendarMode::Month:
        return Days.First + static_cast<std::int32_t>(first - FirstShownDay);
    case CalendarMode::Year:
        return Months.First + (date.Year - CalendarFirstYear) * 12 + static_cast<std::int32_t>(date.Month) - 1;
    case CalendarMode::Decade:
        break;
    }
    return Years.First + date.Year - FirstShownYear;
}

std::optional<CalendarHit> CalendarPartWithId(const CalendarPage& page, std::int32_t id)
{
    if (id == 0)
        return CalendarHit{};
    for (const CalendarHitPart header : {CalendarHitPart::Previous, CalendarHitPart::Title, CalendarHitPart::Next})
        if (CalendarPartId(page, {header}) == id)
            return CalendarHit{header};
    for (int column = 0; column < GridOf(page.Mode).Columns; ++column)
        if (const CalendarHit weekday{CalendarHitPart::Weekday, column}; CalendarPartId(page, weekday) == id)
            return weekday;
    for (int cell = 0; cell < GridOf(page.Mode).Cells(); ++cell)
        if (CalendarPartId(page, {CalendarHitPart::Cell, cell}) == id)
            return CalendarHit{CalendarHitPart::Cell, cell};
    return std::nullopt;
}
