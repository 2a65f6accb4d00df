#include "calendarview/CalendarProbe.h"

#include "calendarview/CalendarProbeMessages.h"
#include "platform/Exceptions.h"

#include <commctrl.h>

#include <optional>

namespace {

LRESULT DayResult(TDateTime day) { return static_cast<LRESULT>(day); }

LRESULT PointResult(const CalendarRect& rect)
{
    const CalendarPoint centre = rect.Centre();
    return static_cast<LRESULT>(MAKELONG(centre.X, centre.Y));
}

std::optional<LRESULT> Answer(UINT message, WPARAM wParam, const CalendarModel& model, const CalendarLayout& layout,
                              const CalendarFonts& fonts) noexcept
{
    switch (message) {
    case CVM_GETSELECTED:
        return DayResult(model.Selected());
    case CVM_GETDAYPOINT: {
        const int cell = model.DayCell(static_cast<TDateTime>(static_cast<INT_PTR>(wParam)));
        return cell < 0 ? -1 : PointResult(layout.Cell(CalendarMode::Month, cell));
    }
    case CVM_GETPARTPOINT: {
        const auto part = static_cast<CalendarHitPart>(wParam);
        const bool button =
            part == CalendarHitPart::Previous || part == CalendarHitPart::Title || part == CalendarHitPart::Next;
        return button ? PointResult(layout.PartRect(model.Mode(), {part})) : -1;
    }
    case CVM_GETVIEWMODE:
        switch (model.Mode()) {
        case CalendarMode::Month: return CalendarMonthView;
        case CalendarMode::Year: return CalendarYearView;
        case CalendarMode::Decade: return CalendarDecadeView;
        }
        return CalendarMonthView;
    case CVM_GETPERIODSTART:
        return DayResult(model.PeriodStart());
    case CVM_GETFOCUSEDDAY:
        return DayResult(model.Focused());
    case CVM_GETTODAY:
        return DayResult(model.Today());
    case CVM_GETFONT:
        switch (wParam) {
        case CalendarDayFont: return reinterpret_cast<LRESULT>(fonts.Day.front().get());
        case CalendarHeaderFont: return reinterpret_cast<LRESULT>(fonts.Header.front().get());
        case CalendarWeekdayFont: return reinterpret_cast<LRESULT>(fonts.Weekday.front().get());
        default: return 0;
        }
    case CVM_GETCELLPOINT:
        if (wParam >= static_cast<WPARAM>(GridOf(model.Mode()).Cells()))
            return -1;
        return PointResult(layout.Cell(model.Mode(), static_cast<int>(wParam)));
    default:
        return std::nullopt;
    }
}

}

// A subclass of the view's window: the control itself knows nothing of it.
class CalendarProbe {
public:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) noexcept
    {
        if (message == WM_NCDESTROY) {
            RemoveWindowSubclass(window, &Procedure, 0);
        } else {
            const auto& view = *reinterpret_cast<const TCalendarView*>(data);
            if (const std::optional<LRESULT> answer = Answer(message, wParam, view.FModel, view.FLayout, view.FFonts))
                return *answer;
        }
        return DefSubclassProc(window, message, wParam, lParam);
    }
};

void InstallCalendarProbe(TCalendarView& view)
{
    if (!SetWindowSubclass(view.Handle(), &CalendarProbe::Procedure, 0, reinterpret_cast<DWORD_PTR>(&view)))
        throw Exception("SetWindowSubclass failed");
}
