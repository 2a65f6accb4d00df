#pragma once

#include <string>
#include <string_view>

// Expands a locale's year-month picture such as "MMMM yyyy" or "yyyy'年'M'月'":
// y runs give the year (one or two letters its last two digits), M runs the
// month (MMM the short name, MMMM the full one), quoted text stays as it is,
// and the era letter g is dropped. All texts are UTF-8.
std::string FormatYearMonth(std::string_view pattern, int year, unsigned month, std::string_view monthName,
                            std::string_view shortMonthName);
