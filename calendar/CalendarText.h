#pragma once

#include <string>
#include <string_view>

// The locale's names a date picture may ask for, in UTF-8. The "in a date"
// forms are the genitive ones some languages use beside a day's number
// (joulukuuta, декабря); empty where the language has none.
struct DateNames {
    std::string_view Month;
    std::string_view MonthInDate;
    std::string_view ShortMonth;
    std::string_view ShortMonthInDate;
    std::string_view Weekday;
    std::string_view ShortWeekday;
    std::string_view Era;
};

// Expands a locale's date picture such as "dddd, MMMM d, yyyy" or
// "yyyy'年'M'月'd'日'" for a Gregorian date: d runs give the day (ddd the short
// weekday name, dddd the full one), y runs the year (one or two letters its
// last two digits), M runs the month (MMM the short name, MMMM the full one,
// in the genitive where a day's number stands in the picture), g runs the
// era once, quoted text stays as it is. An era with no name is dropped with
// one space beside it. All texts are UTF-8.
std::string FormatDate(std::string_view pattern, int year, unsigned month, unsigned day, const DateNames& names);

// The same for a year-month picture such as "MMMM yyyy".
std::string FormatYearMonth(std::string_view pattern, int year, unsigned month, const DateNames& names);
