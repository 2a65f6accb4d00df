#include "platform/Locale.h"

#include <langinfo.h>
#include <locale.h>

std::string DateSeparator()
{
    // A fresh look at the environment each time, like the Windows side, which
    // reads the user's settings at the moment of rendering.
    const locale_t locale = newlocale(LC_TIME_MASK, "", static_cast<locale_t>(0));
    if (locale == static_cast<locale_t>(0))
        return "/";
    std::string separator = SeparatorFromStrftimeFormat(nl_langinfo_l(D_FMT, locale));
    freelocale(locale);
    return separator;
}
