/*
 * Converts between civil dates and the whole-day numbers of the calendar's messages, and spells a
 * date in digits, so tests can work out what the picker should show and write.
 */
#include "tests/e2e/CalendarDay.h"

#include <windows.h>

#include <cstdio>

using namespace std::chrono;

namespace {
constexpr sys_days Epoch = year{1899} / December / 30;
}

CalendarDay DayOf(year_month_day date)
{
    // 30 December 1899 gives 0, so 1 January 1900 gives 2 and earlier dates come out negative.
    return static_cast<CalendarDay>((sys_days{date} - Epoch).count());
}

year_month_day DateOf(CalendarDay day)
{
    return year_month_day{Epoch + days{day}};
}

year_month_day LocalToday()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return year{now.wYear} / month{now.wMonth} / day{now.wDay};
}

std::string DateText(year_month_day date, std::string_view order, std::string_view separator)
{
    std::string text;
    for (const char part : order) {
        if (!text.empty())
            text += separator;
        char digits[8];
        switch (part) {
        case 'y': std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(date.year())); break;
        case 'm': std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(date.month())); break;
        // Letters other than y and m stand for the day.
        default: std::snprintf(digits, sizeof digits, "%02u", static_cast<unsigned>(date.day())); break;
        }
        text += digits;
    }
    return text;
}
