#include "platform/DateTime.h"

#include <algorithm>
#include <cmath>

namespace {

// Day 0 of TDateTime, 30 December 1899, counted from 1 March of year 0 as in
// the civil-calendar algorithms below.
constexpr long long EpochShift = 693899;

long long DaysFromCivil(long long y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe);
}

constexpr long long FirstDay = -693593; // 1 January 0001 as a TDateTime day

}

DecodedDate DecodeDate(TDateTime value)
{
    // The fraction is a time of day on either side of day 0, so the day is the
    // value truncated toward zero.
    if (!std::isfinite(value) || value < static_cast<double>(FirstDay) || value >= 1e9)
        return {};
    const long long z = static_cast<long long>(std::trunc(value)) + EpochShift;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned day = doy - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const long long year = static_cast<long long>(yoe) + era * 400 + (month <= 2);
    return {static_cast<int>(year), month, day};
}

TDateTime EncodeDate(int year, unsigned month, unsigned day)
{
    return static_cast<TDateTime>(DaysFromCivil(year, month, day) - EpochShift);
}

unsigned DaysInMonth(int year, unsigned month)
{
    const TDateTime next = month == 12 ? EncodeDate(year + 1, 1, 1) : EncodeDate(year, month + 1, 1);
    return static_cast<unsigned>(next - EncodeDate(year, month, 1));
}

int DayOfWeek(TDateTime day)
{
    // Day 0, 30 December 1899, was a Saturday.
    const long long n = static_cast<long long>(std::trunc(day)) + 6;
    return static_cast<int>((n % 7 + 7) % 7);
}

unsigned MillisecondsToMidnight(TDateTime now)
{
    const double left = std::round((std::floor(now) + 1 - now) * MillisecondsPerDay);
    return static_cast<unsigned>(std::clamp(left, 1.0, MillisecondsPerDay));
}
