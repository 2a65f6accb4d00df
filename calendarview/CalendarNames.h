#pragma once

#include "calendar/CalendarModel.h"
#include "calendar/CalendarText.h"
#include "calendar/CalendarTyping.h"
#include "calendarview/GregorianNames.h"
#include "calendarview/accessibility/AccessibleCalendar.h"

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
    // What a cell shows: the day's number, the month's short name or the
    // year; nothing for a blank cell.
    std::wstring CellText(const CalendarModel& model, int cell) const;
    // What a cell holds, said in full: a day, a month or a year; nothing for
    // a blank cell.
    std::wstring CellName(const CalendarModel& model, int cell) const;
    // A day in the locale's long date format, with the genitive month names
    // some languages use in a date.
    std::wstring DayName(TDateTime day) const;
    // The weekday row's names, Sunday first.
    std::wstring WeekdayHeader(int column) const;
    // The full name of the weekday over a column, as a screen reader says it.
    std::wstring WeekdayName(int column) const;
    // What a screen reader hears of the parts the model shows now.
    CalendarSpokenNames Spoken(const CalendarModel& model) const;
    // Typed text as typing compares it, in UTF-8: digits of every script as
    // 0 to 9, full-width forms as the plain ones, lower case by the locale's rules.
    std::string TypingText(std::wstring_view text) const;
    // The full and short month names, as TypingText gives them.
    TypingMonthNames TypingNames() const;

private:
    const wchar_t* Locale() const noexcept;
    std::wstring YearMonthText(int year, unsigned month) const;
    // What a cell shows, or what it holds said in full.
    std::wstring CellWords(const CalendarModel& model, int cell, bool inFull) const;
    // The names of a month and of a weekday (0 Sunday), as the formatting takes them.
    DateNames NamesFor(unsigned month, int weekday) const;

    std::wstring FLocale;
    GregorianNames FNames;
};
