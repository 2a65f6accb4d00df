#include "platform/IniEncoding.h"

// Text is UTF-8 here, with or without its mark, which the INI functions keep.
IniEncoding IniEncoding::Of(std::string_view)
{
    return IniEncoding(Kind::Utf8);
}

std::string IniEncoding::Decode(std::string_view bytes) const { return std::string(bytes); }
std::string IniEncoding::Encode(std::string_view text) const { return std::string(text); }
std::string IniEncoding::ToText(std::string_view utf8) const { return std::string(utf8); }
std::string IniEncoding::FromText(std::string_view text) const { return std::string(text); }
