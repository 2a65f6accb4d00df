#include "platform/Locale.h"

#include "platform/win32/LocaleText.h"
#include "platform/win32/Unicode.h"

std::string DateSeparator()
{
    // LOCALE_SDATE is deprecated and, under Wine, does not follow the user's
    // override; the short date format carries the separator everywhere. No
    // format at all gives "/" too.
    return SeparatorFromShortDateFormat(Utf8FromWide(LocaleText(LOCALE_NAME_USER_DEFAULT, LOCALE_SSHORTDATE)));
}
