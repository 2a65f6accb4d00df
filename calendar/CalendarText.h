#pragma once

#include <string>
#include <string_view>

// The locale's names a date picture may ask for, in UTF-8.
struct DateNames {
    std::string_view Month;
    std::string_view ShortMonth;
    std::string_view Weekday;
    std::string_view ShortWeekday;
};

// Expands a locale's date picture such as "dddd, MMMM d, yyyy" or
// "yyyy'年'M'月'd'日'": d runs give the day (ddd the short weekday name, dddd
// the full one), y runs the year (one or two letters its last two digits), M
// runs the month (MMM the short name, MMMM the full one), quoted text stays
// as it is, and the era letter g is dropped. All texts are UTF-8.
std::string FormatDate(std::string_view pattern, int year, unsigned month, unsigned day, const DateNames& names);

// The same for a year-month picture such as "MMMM yyyy".
std::string FormatYearMonth(std::string_view pattern, int year, unsigned month, std::string_view monthName,
                            std::string_view shortMonthName);

// The picture with its year fields (runs of y outside quotes) replaced by the
// year's digits, written as FormatDate writes them; digits are no picture
// letters, so the system copies them as they are.
std::string WithLiteralYear(std::string_view pattern, int year);
