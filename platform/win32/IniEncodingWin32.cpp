#include "platform/IniEncoding.h"

#include "platform/win32/Unicode.h"

#include <windows.h>

#include <climits>
#include <cstring>

namespace {

constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf8Mark = "\xEF\xBB\xBF";

std::wstring WideFromAnsi(std::string_view ansi)
{
    if (ansi.empty() || ansi.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(ansi.size());
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string AnsiFromWide(std::wstring_view wide)
{
    if (wide.empty() || wide.size() > INT_MAX)
        return {};
    const int size = static_cast<int>(wide.size());
    std::string ansi(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr)), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), size, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
    return ansi;
}

}

IniEncoding IniEncoding::Of(std::string_view bytes)
{
    if (bytes.starts_with(Utf16LeMark))
        return IniEncoding(Kind::Utf16Le);
    if (bytes.starts_with(Utf8Mark))
        return IniEncoding(Kind::Utf8);
    return IniEncoding(Kind::Ansi);
}

// The ANSI text is worked on byte for byte: the INI syntax is ASCII, which
// every ANSI code page keeps, and no byte of a line that is not changed
// passes through a conversion.
std::string IniEncoding::Decode(std::string_view bytes) const
{
    if (FKind != Kind::Utf16Le)
        return std::string(bytes);
    bytes.remove_prefix(Utf16LeMark.size());
    std::wstring wide(bytes.size() / 2, L'\0');
    std::memcpy(wide.data(), bytes.data(), wide.size() * sizeof(wchar_t));
    return Utf8FromWide(wide);
}

std::string IniEncoding::Encode(std::string_view text) const
{
    if (FKind != Kind::Utf16Le)
        return std::string(text);
    const std::wstring wide = WideFromUtf8(text);
    std::string bytes(Utf16LeMark);
    bytes.append(reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t));
    return bytes;
}

std::string IniEncoding::ToText(std::string_view utf8) const
{
    return FKind == Kind::Ansi ? AnsiFromWide(WideFromUtf8(utf8)) : std::string(utf8);
}

std::string IniEncoding::FromText(std::string_view text) const
{
    return FKind == Kind::Ansi ? Utf8FromWide(WideFromAnsi(text)) : std::string(text);
}
