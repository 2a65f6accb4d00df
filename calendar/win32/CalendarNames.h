#pragma once

#include "calendar/CalendarModel.h"
#include "calendar/CalendarText.h"
#include "calendar/CalendarTyping.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>

// The texts the calendar shows and speaks, in the user's locale: the title,
// the cells, the weekday row and the names of days, months and years. All of
// them Gregorian, as the grid and the file are, whatever calendar the user
// chose: a locale whose own calendar is another lends its Gregorian names.
class CalendarNames {
public:
    // The user's locale unless a locale name such as "fi-FI" is given.
    explicit CalendarNames(std::wstring locale = {}) : FLocale(std::move(locale)) {}

    // Reads the locale; called again when the user changes it.
    void Load();

    std::wstring Title(const CalendarModel& model) const;
    // What a cell shows: the day's number, the month's short name or the year.
    std::wstring CellText(const CalendarModel& model, int cell) const;
    // What a cell holds, said in full: a day, a month or a year.
    std::wstring CellName(const CalendarModel& model, int cell) const;
    // A day in the locale's long date format, with the genitive month names
    // some languages use in a date.
    std::wstring DayName(TDateTime day) const;
    // The weekday row's names, Sunday first.
    const std::wstring& WeekdayHeader(int column) const { return FDayNames[static_cast<std::size_t>(column)]; }
    // Typed text as typing compares it, in UTF-8: digits of every script as
    // 0 to 9, full-width forms as the plain ones, lower case by the locale's rules.
    std::string TypingText(std::wstring_view text) const;
    // The full and short month names, as TypingText gives them.
    TypingMonthNames TypingNames() const;

    // The locale's Gregorian pictures and names, in UTF-8 for the formatting.
    struct Gregorian {
        std::string LongDate;
        std::string YearMonth;
        std::string Era;
        std::array<std::string, 12> Months, MonthsInDate, ShortMonths, ShortMonthsInDate;
        std::array<std::string, 7> Weekdays, ShortWeekdays, ShortestWeekdays; // Monday first, as the locale lists them
    };

private:
    const wchar_t* Locale() const noexcept;
    std::wstring YearMonthText(int year, unsigned month) const;
    // The names of a month and of a weekday (0 Sunday), as the formatting takes them.
    DateNames NamesFor(unsigned month, int weekday) const;

    std::wstring FLocale;
    Gregorian FData;
    std::array<std::wstring, 12> FMonthNames;
    std::array<std::wstring, 12> FShortMonthNames;
    std::array<std::wstring, 7> FDayNames; // Sunday first, as the week row shows them
};
