#pragma once

#include <optional>
#include <string>
#include <string_view>

// INI text as the Windows profile functions see it: section and key names
// compared without regard to ASCII case, blanks around names and values
// ignored, a value in matching quotes unquoted.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view ident);

// The text with ident set to value. Only the key's own line changes (or one
// line is added, with the section header when that is missing too); every
// other byte stays. New lines use the text's first line break, CRLF if none.
std::string SetIniValue(std::string_view text, std::string_view section,
                        std::string_view ident, std::string_view value);
