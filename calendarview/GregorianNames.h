#pragma once

#include <array>
#include <string>

// A locale's pictures and names of the Gregorian calendar, in UTF-8 for the
// formatting. The "in a date" names are the genitive forms, empty where the
// language has none.
struct GregorianNames {
    std::string LongDate;
    std::string YearMonth;
    std::string Era;
    std::array<std::string, 12> Months, MonthsInDate, ShortMonths, ShortMonthsInDate;
    std::array<std::string, 7> Weekdays, ShortWeekdays, ShortestWeekdays; // Monday first, as the locale lists them
};

// The names for locale (a name such as "fi-FI", or null for the user's),
// from the first source in order that names every day whole: the user's own
// settings where the user counts in a Gregorian calendar (they follow the
// calendar chosen and the pictures written), then the Gregorian data of the
// locale, of its parent and of the invariant locale. Numbers alone, should
// even those fail.
GregorianNames LoadGregorianNames(const wchar_t* locale);
