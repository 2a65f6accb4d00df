#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <string_view>

// The bytes that begin a character of two in the text's encoding: the lead
// bytes of a double-byte ANSI code page, none for UTF-8. A lead byte takes
// the byte after it, whatever that is, as the system's conversion does.
using IniLeadBytes = std::bitset<256>;

// INI text as the Windows profile functions see it, a character at a time:
// section and key names compared without regard to ASCII case, blanks (space,
// tab, VT, FF and Ctrl-Z) around names and values ignored, a name or value
// ending at a NUL, a value in matching quotes unquoted. A header's name runs
// to its last ']'; a line that has none is a key line. A key line without '='
// names a key that has no value, which hides a later line of the same key.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section,
                                        std::string_view ident, const IniLeadBytes& leadBytes = {});

// The text with ident set to value. Only the key's own line changes (or one
// line is added, with the section header when that is missing too); every
// other byte stays. New lines use the text's first line break, CRLF if none.
std::string SetIniValue(std::string_view text, std::string_view section,
                        std::string_view ident, std::string_view value,
                        const IniLeadBytes& leadBytes = {});
