#include "platform/Locale.h"

#include "platform/win32/Unicode.h"

#include <windows.h>

std::string DateSeparator()
{
    // LOCALE_SDATE is deprecated and, under Wine, does not follow the user's
    // override; the short date format carries the separator everywhere.
    const int size = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, nullptr, 0);
    if (size <= 0)
        return "/";
    std::wstring format(static_cast<std::size_t>(size), L'\0');
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE, format.data(), size);
    if (length <= 0)
        return "/";
    format.resize(static_cast<std::size_t>(length - 1));
    return SeparatorFromShortDateFormat(Utf8FromWide(format));
}
