#include "calendarview/GregorianNames.h"

#include "platform/win32/LocaleText.h"
#include "platform/win32/Unicode.h"

#include <windows.h>

#include <algorithm>
#include <optional>

namespace {

// The calendars that count days, months and years as the Gregorian one does,
// whatever language they name them in.
bool IsGregorian(CALID calendar) noexcept
{
    switch (calendar) {
    case CAL_GREGORIAN:
    case CAL_GREGORIAN_US:
    case CAL_GREGORIAN_ME_FRENCH:
    case CAL_GREGORIAN_ARABIC:
    case CAL_GREGORIAN_XLIT_ENGLISH:
    case CAL_GREGORIAN_XLIT_FRENCH:
        return true;
    default:
        return false;
    }
}

CALID CalendarOf(const wchar_t* locale)
{
    DWORD calendar = 0;
    if (GetLocaleInfoEx(locale, LOCALE_ICALENDARTYPE | LOCALE_RETURN_NUMBER, reinterpret_cast<wchar_t*>(&calendar),
                        sizeof calendar / sizeof(wchar_t)) <= 0)
        return 0;
    return calendar;
}

// Where the names are read: the user's settings, or a locale's data for one
// of its calendars. The era is always the calendar's: the settings have none.
struct Source {
    const wchar_t* Locale;
    CALID Calendar;
    bool UserSettings;

    std::string Text(LCTYPE settingsType, CALTYPE calendarType) const
    {
        return Utf8FromWide(UserSettings ? LocaleText(Locale, settingsType)
                                         : CalendarInfoText(Locale, Calendar, calendarType));
    }
};

// A list of names, read from its first type on; a name the source lacks is
// the same name of the stand-in list, if any.
template <std::size_t N>
struct NameList {
    std::array<std::string, N> GregorianNames::*Names;
    LCTYPE SettingsType;
    CALTYPE CalendarType;
    std::array<std::string, N> GregorianNames::*StandIn = nullptr;
};

using G = GregorianNames;
constexpr NameList<12> MonthLists[] = {
    {&G::Months, LOCALE_SMONTHNAME1, CAL_SMONTHNAME1},
    {&G::MonthsInDate, LOCALE_SMONTHNAME1 | LOCALE_RETURN_GENITIVE_NAMES, CAL_SMONTHNAME1 | CAL_RETURN_GENITIVE_NAMES},
    {&G::ShortMonths, LOCALE_SABBREVMONTHNAME1, CAL_SABBREVMONTHNAME1, &G::Months},
    {&G::ShortMonthsInDate, LOCALE_SABBREVMONTHNAME1 | LOCALE_RETURN_GENITIVE_NAMES,
     CAL_SABBREVMONTHNAME1 | CAL_RETURN_GENITIVE_NAMES},
};
constexpr NameList<7> WeekdayLists[] = {
    {&G::Weekdays, LOCALE_SDAYNAME1, CAL_SDAYNAME1},
    {&G::ShortWeekdays, LOCALE_SABBREVDAYNAME1, CAL_SABBREVDAYNAME1, &G::Weekdays},
    {&G::ShortestWeekdays, LOCALE_SSHORTESTDAYNAME1, CAL_SSHORTESTDAYNAME1, &G::ShortWeekdays},
};

template <std::size_t N>
void Read(GregorianNames& names, const Source& source, const NameList<N>& list)
{
    for (DWORD i = 0; i < N; ++i) {
        std::string& name = (names.*list.Names)[i];
        name = source.Text(list.SettingsType + i, list.CalendarType + i);
        if (name.empty() && list.StandIn)
            name = (names.*list.StandIn)[i];
    }
}

// Nothing when any name a date needs is missing.
std::optional<GregorianNames> ReadFrom(const Source& source)
{
    GregorianNames names;
    names.LongDate = source.Text(LOCALE_SLONGDATE, CAL_SLONGDATE);
    names.YearMonth = source.Text(LOCALE_SYEARMONTH, CAL_SYEARMONTH);
    names.Era = Utf8FromWide(CalendarInfoText(source.Locale, source.Calendar, CAL_SERASTRING));
    for (const NameList<12>& list : MonthLists)
        Read(names, source, list);
    for (const NameList<7>& list : WeekdayLists)
        Read(names, source, list);
    const auto whole = [](const auto& list) {
        return std::ranges::none_of(list, [](const std::string& name) { return name.empty(); });
    };
    if (names.LongDate.empty() || !whole(names.Months) || !whole(names.Weekdays))
        return std::nullopt;
    if (names.YearMonth.empty())
        names.YearMonth = "MMMM yyyy";
    return names;
}

GregorianNames Numbers()
{
    GregorianNames numbers;
    numbers.LongDate = "yyyy-MM-dd";
    numbers.YearMonth = "yyyy-MM";
    for (std::size_t i = 0; i < 12; ++i)
        numbers.Months[i] = numbers.ShortMonths[i] = std::to_string(i + 1);
    return numbers;
}

}

GregorianNames LoadGregorianNames(const wchar_t* locale)
{
    const CALID own = CalendarOf(locale);
    const std::wstring parent = LocaleText(locale, LOCALE_SPARENT);
    const struct {
        bool Applies;
        Source From;
    } sources[] = {
        {IsGregorian(own), {locale, own, true}},
        {true, {locale, CAL_GREGORIAN, false}},
        {!parent.empty(), {parent.c_str(), CAL_GREGORIAN, false}},
        {true, {LOCALE_NAME_INVARIANT, CAL_GREGORIAN, false}},
    };
    for (const auto& source : sources)
        if (source.Applies)
            if (auto names = ReadFrom(source.From))
                return *names;
    return Numbers();
}
