#pragma once

#include <chrono>
#include <string>

// A day as the calendar's messages carry it: whole days since 30 December 1899.
using CalendarDay = long;

CalendarDay DayOf(std::chrono::year_month_day date);
std::chrono::year_month_day DateOf(CalendarDay day);

// The local calendar date now.
std::chrono::year_month_day LocalToday();

// The date's digits in the given order ("ymd", "mdy", "dmy", ...) joined by separator.
std::string DateText(std::chrono::year_month_day date, std::string_view order, std::string_view separator);
