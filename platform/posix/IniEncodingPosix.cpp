#include "platform/IniEncoding.h"

namespace {

constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";

}

// Text is UTF-8 here, with or without its mark, which the INI functions keep.
// UTF-16 is not converted on this side: such a file is read as empty and
// never written, rather than given 8-bit lines.
IniEncoding IniEncoding::Of(std::string_view bytes)
{
    if (bytes.starts_with(Utf16LeMark))
        return IniEncoding(Kind::Utf16Le);
    if (bytes.starts_with(Utf16BeMark))
        return IniEncoding(Kind::Utf16Be);
    return IniEncoding(Kind::Utf8);
}

std::string IniEncoding::Decode(std::string_view bytes) const
{
    return FKind == Kind::Utf8 ? std::string(bytes) : std::string();
}

std::string IniEncoding::Encode(std::string_view text) const { return std::string(text); }
bool IniEncoding::Keeps(std::string_view) const { return FKind == Kind::Utf8; }
std::string IniEncoding::ToText(std::string_view utf8) const { return std::string(utf8); }
std::string IniEncoding::FromText(std::string_view text) const { return std::string(text); }
IniLeadBytes IniEncoding::LeadBytes() const { return {}; }
