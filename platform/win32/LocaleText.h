#pragma once

#include <windows.h>

#include <string>

// The system's texts for a locale: locale is a name such as "fi-FI", null
// (LOCALE_NAME_USER_DEFAULT) for the user's with the user's own settings, or
// LOCALE_NAME_INVARIANT. Empty where the locale has no such text.
std::wstring LocaleText(const wchar_t* locale, LCTYPE type);

// The same from the locale's data for one of its calendars.
std::wstring CalendarInfoText(const wchar_t* locale, CALID calendar, CALTYPE type);
