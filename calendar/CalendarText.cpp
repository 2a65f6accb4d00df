#include "calendar/CalendarText.h"

#include <algorithm>

namespace {

std::string ZeroPadded(long long value, std::size_t digits)
{
    std::string text = std::to_string(value);
    if (text.size() < digits)
        text.insert(0, digits - text.size(), '0');
    return text;
}

std::string YearText(int year, std::size_t run) { return run <= 2 ? ZeroPadded(year % 100, run) : ZeroPadded(year, 4); }

}

// The system's own date formatting refuses years before 1601, which the
// calendar shows, so the picture is expanded here. Letters of a picture are
// ASCII, so the UTF-8 bytes of other characters pass through untouched.
std::string FormatDate(std::string_view pattern, int year, unsigned month, unsigned day, const DateNames& names)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t close = std::min(pattern.find('\'', i + 1), pattern.size());
            if (close == i + 1)
                out += '\'';
            else
                out.append(pattern.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c == 'y')
            out += YearText(year, run);
        else if (c == 'M')
            out += run >= 4 ? names.Month : run == 3 ? names.ShortMonth : ZeroPadded(month, run);
        else if (c == 'd')
            out += run >= 4 ? names.Weekday : run == 3 ? names.ShortWeekday : ZeroPadded(day, run);
        else if (c != 'g')
            out.append(pattern.substr(i, run));
        i += run;
    }
    return out;
}

std::string FormatYearMonth(std::string_view pattern, int year, unsigned month, std::string_view monthName,
                            std::string_view shortMonthName)
{
    return FormatDate(pattern, year, month, 1, {.Month = monthName, .ShortMonth = shortMonthName, .Weekday = {}, .ShortWeekday = {}});
}

std::string WithLiteralYear(std::string_view pattern, int year)
{
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '\'') {
            const std::size_t close = std::min(pattern.find('\'', i + 1), pattern.size() - 1);
            out.append(pattern.substr(i, close - i + 1));
            i = close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == pattern[i])
            ++run;
        if (pattern[i] == 'y')
            out += YearText(year, run);
        else
            out.append(pattern.substr(i, run));
        i += run;
    }
    return out;
}
