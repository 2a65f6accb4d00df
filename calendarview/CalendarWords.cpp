#include "calendarview/CalendarWords.h"

#include "calendarview/CalendarTextIds.h"
#include "calendarview/CalendarTexts.h"

namespace {

UINT TextId(CalendarWord word) noexcept
{
    switch (word) {
    case CalendarWord::PreviousMonth: return IDS_CALENDAR_PREVIOUS_MONTH;
    case CalendarWord::NextMonth: return IDS_CALENDAR_NEXT_MONTH;
    case CalendarWord::PreviousYear: return IDS_CALENDAR_PREVIOUS_YEAR;
    case CalendarWord::NextYear: return IDS_CALENDAR_NEXT_YEAR;
    case CalendarWord::PreviousDecade: return IDS_CALENDAR_PREVIOUS_DECADE;
    case CalendarWord::NextDecade: return IDS_CALENDAR_NEXT_DECADE;
    case CalendarWord::Today: return IDS_CALENDAR_TODAY;
    case CalendarWord::Click: return IDS_CALENDAR_CLICK;
    case CalendarWord::MonthView: return IDS_CALENDAR_MONTH_VIEW;
    case CalendarWord::YearView: return IDS_CALENDAR_YEAR_VIEW;
    case CalendarWord::DecadeView: return IDS_CALENDAR_DECADE_VIEW;
    case CalendarWord::Press: break;
    }
    return IDS_CALENDAR_PRESS;
}

}

std::wstring WordText(CalendarWord word) { return UiText(TextId(word)); }

std::wstring ListedText(const std::vector<CalendarWord>& words)
{
    std::wstring text;
    for (const CalendarWord word : words) {
        if (!text.empty())
            text += UiText(IDS_CALENDAR_LIST_SEPARATOR);
        text += WordText(word);
    }
    return text;
}
