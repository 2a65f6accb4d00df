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

// Calls field(letter, run) for each run of a picture letter outside quotes
// and text(literal) for everything else, quotes resolved.
template <typename Field, typename Text>
void ReadPicture(std::string_view pattern, Field field, Text text)
{
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            const std::size_t close = std::min(pattern.find('\'', i + 1), pattern.size());
            text(close == i + 1 ? std::string_view("'") : pattern.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c == 'y' || c == 'M' || c == 'd' || c == 'g')
            field(c, run);
        else
            text(pattern.substr(i, run));
        i += run;
    }
}

// The month takes its genitive form where the day's number is written, as
// the system's own date formatting decides.
bool WritesTheDaysNumber(std::string_view pattern)
{
    bool found = false;
    ReadPicture(pattern, [&](char c, std::size_t run) { found = found || (c == 'd' && run <= 2); }, [](std::string_view) {});
    return found;
}

std::string_view Either(std::string_view preferred, std::string_view otherwise)
{
    return preferred.empty() ? otherwise : preferred;
}

}

// The system's own date formatting refuses years before 1601, which the
// calendar shows, and writes the user's calendar, which may not be the
// Gregorian one the grid shows; so the picture is expanded here. Letters of a
// picture are ASCII, so the UTF-8 bytes of other characters pass through untouched.
std::string FormatDate(std::string_view pattern, int year, unsigned month, unsigned day, const DateNames& names)
{
    const bool inDate = WritesTheDaysNumber(pattern);
    std::string out;
    bool dropSpace = false;
    ReadPicture(
        pattern,
        [&](char c, std::size_t run) {
            dropSpace = false;
            if (c == 'y') {
                out += YearText(year, run);
            } else if (c == 'M') {
                if (run >= 4)
                    out += inDate ? Either(names.MonthInDate, names.Month) : names.Month;
                else if (run == 3)
                    out += inDate ? Either(names.ShortMonthInDate, names.ShortMonth) : names.ShortMonth;
                else
                    out += ZeroPadded(month, run);
            } else if (c == 'd') {
                out += run >= 4 ? std::string(names.Weekday) : run == 3 ? std::string(names.ShortWeekday) : ZeroPadded(day, run);
            } else if (!names.Era.empty()) {
                out += names.Era;
            } else if (!out.empty() && out.back() == ' ') {
                out.pop_back();
            } else {
                dropSpace = true;
            }
        },
        [&](std::string_view text) {
            if (dropSpace && text.starts_with(' '))
                text.remove_prefix(1);
            dropSpace = false;
            out += text;
        });
    return out;
}

std::string FormatYearMonth(std::string_view pattern, int year, unsigned month, const DateNames& names)
{
    return FormatDate(pattern, year, month, 1, names);
}
