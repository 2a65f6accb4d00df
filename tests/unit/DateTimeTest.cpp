#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// A plain table, the oracle for the arithmetic under test.
unsigned MonthLength(int y, unsigned m)
{
    static constexpr unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

}

// Walks every day from 1 January 0001 to 31 December 9999 with a plain
// calendar counter and compares both directions.
TEST(DateTime, DecodesEveryDayOfTheSupportedRange)
{
    DecodedDate expected{1, 1, 1};
    double value = -693593.0;
    while (expected.Year <= 9999) {
        const DecodedDate decoded = DecodeDate(value);
        ASSERT_EQ(decoded, expected) << "value " << value;
        ASSERT_EQ(EncodeDate(expected.Year, expected.Month, expected.Day), value);
        if (++expected.Day > MonthLength(expected.Year, expected.Month)) {
            expected.Day = 1;
            if (++expected.Month > 12) {
                expected.Month = 1;
                ++expected.Year;
            }
        }
        value += 1.0;
    }
}

TEST(DateTime, KnownDaysAndTimeOfDay)
{
    struct Case {
        double value;
        DecodedDate date;
    };
    const Case cases[] = {
        {0.0, {1899, 12, 30}},
        {2.0, {1900, 1, 1}},
        {-1.25, {1899, 12, 29}}, // the fraction is a time of day on the same day
        {1.75, {1899, 12, 31}},
        {46088.0, {2026, 3, 7}},
        {EncodeDate(2000, 2, 29), {2000, 2, 29}},
        {EncodeDate(2000, 2, 29) + 1.0, {2000, 3, 1}},
        {EncodeDate(1900, 2, 28) + 1.0, {1900, 3, 1}}, // 1900 is no leap year
        {EncodeDate(2024, 2, 28) + 1.0, {2024, 2, 29}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeDate(c.value), c.date) << c.value;
}

TEST(DateTime, ValuesBeforeYearOneDecodeAsYearZero)
{
    for (const double value : {NoDate, -693594.0, -1e300, std::numeric_limits<double>::quiet_NaN(),
                               -std::numeric_limits<double>::infinity()})
        EXPECT_EQ(DecodeDate(value).Year, 0) << value;
}

TEST(DateTime, TodayIsAWholeDayInTheCalendarsRange)
{
    const TDateTime today = Date();
    EXPECT_EQ(today, std::floor(today));
    EXPECT_GE(DecodeDate(today).Year, 2020);
}

TEST(DateTime, DaysInMonthFollowTheLeapYearRules)
{
    for (const int year : {1, 4, 100, 1899, 1900, 1904, 2000, 2023, 2024, 2100, 2400, 9999})
        for (unsigned month = 1; month <= 12; ++month)
            EXPECT_EQ(DaysInMonth(year, month), MonthLength(year, month)) << year << "-" << month;
}

TEST(DateTime, DayOfWeekIsSundayFirst)
{
    const std::pair<TDateTime, int> cases[] = {
        {0.0, 6}, {1.0, 0}, {-1.0, 5}, {EncodeDate(2026, 10, 6), 2}, {EncodeDate(1, 1, 1), 1},
        {EncodeDate(9999, 12, 31), 5}, {EncodeDate(2000, 1, 1) + 0.9, 6},
    };
    for (const auto& [day, weekday] : cases)
        EXPECT_EQ(DayOfWeek(day), weekday) << day;
}

TEST(DateTime, MillisecondsToMidnightFromAnyTimeOfDay)
{
    const TDateTime day = EncodeDate(2026, 10, 6);
    const std::pair<TDateTime, unsigned> cases[] = {
        {day, 86400000},                                 // midnight itself: a whole day on
        {day + 0.5, 43200000},                           // noon
        {day + 0.75, 21600000},                          // 18:00
        {day + 1 - 1 / MillisecondsPerDay, 1},           // 23:59:59.999
        {day + 1 - 0.25 / MillisecondsPerDay, 1},        // a moment before midnight: never zero
        {day + 1 - 50 / MillisecondsPerDay, 50},         // 23:59:59.950
        {EncodeDate(1900, 1, 1) + 0.5, 43200000},
    };
    for (const auto& [now, expected] : cases)
        EXPECT_EQ(MillisecondsToMidnight(now), expected) << now;
}
