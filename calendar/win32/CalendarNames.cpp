#include "calendar/win32/CalendarNames.h"

#include "calendar/CalendarText.h"
#include "platform/win32/Unicode.h"

#include <windows.h>

#include <algorithm>

namespace {

std::wstring LocaleText(const wchar_t* locale, LCTYPE type)
{
    std::wstring text;
    for (;;) {
        const int size = GetLocaleInfoEx(locale, type, nullptr, 0);
        if (size <= 0)
            return {};
        text.resize(static_cast<std::size_t>(size));
        const int written = GetLocaleInfoEx(locale, type, text.data(), size);
        if (written > 0) {
            text.resize(static_cast<std::size_t>(written - 1));
            return text;
        }
        // The user changed the locale between the two calls.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
}

std::wstring SystemDate(const wchar_t* locale, DWORD flags, const SYSTEMTIME& time, const wchar_t* picture)
{
    std::wstring text;
    for (;;) {
        const int size = GetDateFormatEx(locale, flags, &time, picture, nullptr, 0, nullptr);
        if (size <= 0)
            return {};
        text.resize(static_cast<std::size_t>(size));
        const int written = GetDateFormatEx(locale, flags, &time, picture, text.data(), size, nullptr);
        if (written > 0) {
            text.resize(static_cast<std::size_t>(written - 1));
            return text;
        }
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER)
            return {};
    }
}

// A mapping of text through one of the system's functions that take a
// source and its length and tell the length the result needs.
template <typename Map>
std::wstring Mapped(std::wstring_view text, Map map)
{
    const int source = static_cast<int>(text.size());
    const int size = map(text.data(), source, nullptr, 0);
    if (size <= 0)
        return {};
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    result.resize(static_cast<std::size_t>(std::max(map(text.data(), source, result.data(), size), 0)));
    return result;
}

// The system formats no year before 1601; weekdays and leap years repeat
// every 400 years.
constexpr int FirstSystemYear = 1601;
constexpr int GregorianCycle = 400;

}

const wchar_t* CalendarNames::Locale() const noexcept
{
    return FLocale.empty() ? LOCALE_NAME_USER_DEFAULT : FLocale.c_str();
}

void CalendarNames::Load()
{
    FYearMonthPattern = LocaleText(Locale(), LOCALE_SYEARMONTH);
    if (FYearMonthPattern.empty())
        FYearMonthPattern = L"MMMM yyyy";
    FLongDatePattern = LocaleText(Locale(), LOCALE_SLONGDATE);
    if (FLongDatePattern.empty())
        FLongDatePattern = L"dddd, MMMM d, yyyy";
    for (unsigned i = 0; i < 12; ++i) {
        FMonthNames[i] = LocaleText(Locale(), LOCALE_SMONTHNAME1 + i);
        FShortMonthNames[i] = LocaleText(Locale(), LOCALE_SABBREVMONTHNAME1 + i);
        if (FMonthNames[i].empty())
            FMonthNames[i] = std::to_wstring(i + 1);
        if (FShortMonthNames[i].empty())
            FShortMonthNames[i] = FMonthNames[i];
    }
    // The locale's lists start on Monday; the calendar's weeks on Sunday.
    for (unsigned i = 0; i < 7; ++i) {
        const unsigned fromMonday = (i + 6) % 7;
        FDayNames[i] = LocaleText(Locale(), LOCALE_SSHORTESTDAYNAME1 + fromMonday);
        if (FDayNames[i].empty())
            FDayNames[i] = LocaleText(Locale(), LOCALE_SABBREVDAYNAME1 + fromMonday);
    }
}

std::wstring CalendarNames::YearMonthText(int year, unsigned month) const
{
    return WideFromUtf8(FormatYearMonth(Utf8FromWide(FYearMonthPattern), year, month,
                                        Utf8FromWide(FMonthNames[month - 1]), Utf8FromWide(FShortMonthNames[month - 1])));
}

// Earlier years are written as the same day some 400-year cycles later, with
// the real year's digits in place of the year fields.
std::wstring CalendarNames::DayName(TDateTime day) const
{
    const DecodedDate date = DecodeDate(day);
    const int cycles = date.Year < FirstSystemYear ? (FirstSystemYear - date.Year + GregorianCycle - 1) / GregorianCycle : 0;
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(date.Year + cycles * GregorianCycle);
    time.wMonth = static_cast<WORD>(date.Month);
    time.wDay = static_cast<WORD>(date.Day);
    time.wDayOfWeek = static_cast<WORD>(DayOfWeek(day));
    if (cycles == 0)
        return SystemDate(Locale(), DATE_LONGDATE, time, nullptr);
    const std::wstring picture = WideFromUtf8(WithLiteralYear(Utf8FromWide(FLongDatePattern), date.Year));
    return SystemDate(Locale(), 0, time, picture.c_str());
}

std::wstring CalendarNames::CellName(const CalendarModel& model, int cell) const
{
    const TDateTime first = model.CellDate(cell);
    if (first == NoDate)
        return {};
    const DecodedDate date = DecodeDate(first);
    switch (model.Mode()) {
    case CalendarMode::Month: return DayName(first);
    case CalendarMode::Year: return YearMonthText(date.Year, date.Month);
    case CalendarMode::Decade: break;
    }
    return std::to_wstring(date.Year);
}

std::wstring CalendarNames::Title(const CalendarModel& model) const
{
    const int year = model.Year();
    switch (model.Mode()) {
    case CalendarMode::Month:
        return YearMonthText(year, model.Month());
    case CalendarMode::Year:
        return std::to_wstring(year);
    case CalendarMode::Decade:
        break;
    }
    const int first = std::max(model.DecadeStart(), 1);
    return std::to_wstring(first) + L"\u2013" + std::to_wstring(model.DecadeStart() + 9);
}

std::wstring CalendarNames::CellText(const CalendarModel& model, int cell) const
{
    const DecodedDate date = DecodeDate(model.CellDate(cell));
    switch (model.Mode()) {
    case CalendarMode::Month: return std::to_wstring(date.Day);
    case CalendarMode::Year: return FShortMonthNames[date.Month - 1];
    case CalendarMode::Decade: break;
    }
    return std::to_wstring(date.Year);
}

std::string CalendarNames::TypingText(std::wstring_view text) const
{
    const std::wstring plain = Mapped(text, [](const wchar_t* source, int length, wchar_t* result, int size) {
        return FoldStringW(MAP_FOLDDIGITS | MAP_FOLDCZONE, source, length, result, size);
    });
    return Utf8FromWide(Mapped(plain, [&](const wchar_t* source, int length, wchar_t* result, int size) {
        return LCMapStringEx(Locale(), LCMAP_LOWERCASE | LCMAP_LINGUISTIC_CASING, source, length, result, size,
                             nullptr, nullptr, 0);
    }));
}

TypingMonthNames CalendarNames::TypingNames() const
{
    TypingMonthNames names;
    for (std::size_t i = 0; i < 12; ++i) {
        names.Full[i] = TypingText(FMonthNames[i]);
        names.Short[i] = TypingText(FShortMonthNames[i]);
    }
    return names;
}
