#pragma once

#include "calendar/CalendarHit.h"
#include "calendar/CalendarModel.h"

#include <string>

// Days and views as the calendar's portable tests write them.
namespace calendar_test {

inline TDateTime D(int y, unsigned m, unsigned d) { return EncodeDate(y, m, d); }

// A day as a failing check shows it.
inline std::string Text(TDateTime day)
{
    if (day == NoDate)
        return "none";
    const DecodedDate d = DecodeDate(day);
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// The parts a pointer or a screen reader reaches.
constexpr CalendarHit Previous{CalendarHitPart::Previous};
constexpr CalendarHit Title{CalendarHitPart::Title};
constexpr CalendarHit Next{CalendarHitPart::Next};
constexpr CalendarHit Cell(int cell) { return {CalendarHitPart::Cell, cell}; }

inline CalendarModel ShowingMode(TDateTime focused, CalendarMode mode)
{
    CalendarModel model(focused);
    while (model.Mode() != mode)
        model.ZoomOut();
    return model;
}

}
