#include "core/FormatOptions.h"

#include <cstdio>

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

void AppendNumber(std::string& out, unsigned value, int minDigits)
{
    char buffer[16];
    const int length = std::snprintf(buffer, sizeof buffer, "%0*u", minDigits, value);
    out.append(buffer, static_cast<std::size_t>(length));
}

}

std::size_t OptionFromCheckStates(const CheckStates& checked)
{
    for (std::size_t row = 1; row < checked.size(); ++row)
        if (checked[row])
            return row;
    return 0;
}

std::size_t OptionFromStoredName(std::string_view name)
{
    for (std::size_t row = 1; row < FormatOptions.size(); ++row)
        if (FormatOptions[row].Name == name)
            return row;
    return 0;
}

std::string RenderDate(TDateTime date, std::string_view pattern, std::string_view separator)
{
    const DecodedDate decoded = DecodeDate(date);
    const unsigned year = static_cast<unsigned>(decoded.Year);
    std::string out;
    for (std::size_t i = 0; i < pattern.size();) {
        const char letter = Lower(pattern[i]);
        std::size_t run = 1;
        while (i + run < pattern.size() && Lower(pattern[i + run]) == letter)
            ++run;
        switch (letter) {
        case 'y':
            if (run >= 3) AppendNumber(out, year, 4);
            else AppendNumber(out, year % 100, 2);
            break;
        case 'm':
        case 'd': {
            // "mm" is two digits, a lone "m" as few as needed; longer runs repeat.
            const unsigned value = letter == 'm' ? decoded.Month : decoded.Day;
            for (std::size_t k = 0; k < run; k += 2)
                AppendNumber(out, value, run - k >= 2 ? 2 : 1);
            break;
        }
        case '/':
            for (std::size_t k = 0; k < run; ++k)
                out += separator;
            break;
        default:
            out.append(pattern.substr(i, run));
            break;
        }
        i += run;
    }
    return out;
}
