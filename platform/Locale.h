#pragma once

#include <string>
#include <string_view>

// The user's date separator as it is now, in UTF-8: "/" when the locale names
// none, empty when it is the NUL character.
std::string DateSeparator();

// The separator named by a Windows short date format such as "dd.MM.yyyy":
// the first character after the first run of d, M or y.
std::string SeparatorFromShortDateFormat(std::string_view format);

// The same for a C library date format such as "%d.%m.%Y".
std::string SeparatorFromStrftimeFormat(std::string_view format);
