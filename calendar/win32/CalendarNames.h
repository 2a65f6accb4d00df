#pragma once

#include "calendar/CalendarModel.h"

#include <array>
#include <string>

// The texts the calendar shows and speaks, in the user's locale: the title,
// the cells, the weekday row and the names of days, months and years.
class CalendarNames {
public:
    // Reads the user's locale; called again when the user changes it.
    void Load();

    std::wstring Title(const CalendarModel& model) const;
    // What a cell shows: the day's number, the month's short name or the year.
    std::wstring CellText(const CalendarModel& model, int cell) const;
    // What a cell holds, said in full: a day, a month or a year.
    std::wstring CellName(const CalendarModel& model, int cell) const;
    // A day in the user's long date format.
    std::wstring DayName(TDateTime day) const;
    // The weekday row's names, Sunday first.
    const std::wstring& WeekdayHeader(int column) const { return FDayNames[static_cast<std::size_t>(column)]; }

private:
    std::wstring YearMonthText(int year, unsigned month) const;

    std::wstring FYearMonthPattern;
    std::wstring FLongDatePattern;
    std::array<std::wstring, 12> FMonthNames;
    std::array<std::wstring, 12> FShortMonthNames;
    std::array<std::wstring, 7> FDayNames; // Sunday first, as the week row shows them
    std::array<std::wstring, 7> FWeekdayNames;
    std::array<std::wstring, 7> FShortWeekdayNames;
};
