#pragma once

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// What a calendar reports when no day is selected; decodes as year 0.
inline constexpr TDateTime NoDate = -700000.0;

struct DecodedDate {
    int Year = 0;
    unsigned Month = 0;
    unsigned Day = 0;

    friend bool operator==(const DecodedDate&, const DecodedDate&) = default;
};

// Proleptic Gregorian. Anything before 1 January 0001 (or not a number)
// decodes as year 0, month 0, day 0.
DecodedDate DecodeDate(TDateTime value);

// Inverse of DecodeDate for valid dates; no range check.
TDateTime EncodeDate(int year, unsigned month, unsigned day);

// 28 to 31; month is 1 to 12.
unsigned DaysInMonth(int year, unsigned month);

// The day's weekday on a Sunday-first week: 0 is Sunday, 6 Saturday.
int DayOfWeek(TDateTime day);

inline constexpr double MillisecondsPerDay = 86400000.0;

// The local date and time now.
TDateTime Now();

// Today's local calendar date at the start of the day.
TDateTime Date();

// From the local time now to the next local midnight, in whole milliseconds,
// at least one.
unsigned MillisecondsToMidnight(TDateTime now);
