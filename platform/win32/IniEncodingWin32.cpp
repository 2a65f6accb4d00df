#include "platform/IniEncoding.h"

#include "platform/win32/Unicode.h"

#include <windows.h>

#include <climits>

namespace {

constexpr std::string_view Utf16LeMark = "\xFF\xFE";
constexpr std::string_view Utf16BeMark = "\xFE\xFF";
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

// The code units after the mark (either is two bytes); an odd last byte is
// no code unit.
std::wstring CodeUnits(std::string_view bytes, bool bigEndian)
{
    bytes.remove_prefix(Utf16LeMark.size());
    std::wstring units(bytes.size() / 2, L'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const unsigned first = static_cast<unsigned char>(bytes[2 * i]);
        const unsigned second = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<wchar_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return units;
}

std::string BytesOf(std::wstring_view units, bool bigEndian)
{
    std::string bytes(bigEndian ? Utf16BeMark : Utf16LeMark);
    for (const wchar_t unit : units) {
        const auto high = static_cast<char>(unit >> 8);
        const auto low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

bool IsHighSurrogate(wchar_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(wchar_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

bool HasLoneSurrogate(std::wstring_view units)
{
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (IsHighSurrogate(units[i]) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
            ++i;
        else if (IsHighSurrogate(units[i]) || IsLowSurrogate(units[i]))
            return true;
    }
    return false;
}

}

IniEncoding IniEncoding::Of(std::string_view bytes)
{
    if (bytes.starts_with(Utf16LeMark))
        return IniEncoding(Kind::Utf16Le);
    if (bytes.starts_with(Utf16BeMark))
        return IniEncoding(Kind::Utf16Be);
    if (bytes.starts_with(Utf8Mark))
        return IniEncoding(Kind::Utf8);
    return IniEncoding(Kind::Ansi);
}

// UTF-8 and ANSI text is worked on byte for byte: the INI syntax is ASCII,
// which both keep, and no byte of a line that is not changed passes through
// a conversion, not even one that is not valid UTF-8 after the UTF-8 mark.
std::string IniEncoding::Decode(std::string_view bytes) const
{
    if (FKind == Kind::Utf8 || FKind == Kind::Ansi)
        return std::string(bytes);
    return Utf8FromWide(CodeUnits(bytes, FKind == Kind::Utf16Be));
}

std::string IniEncoding::Encode(std::string_view text) const
{
    if (FKind == Kind::Utf8 || FKind == Kind::Ansi)
        return std::string(text);
    return BytesOf(WideFromUtf8(text), FKind == Kind::Utf16Be);
}

// UTF-16 cut off mid-unit, or with half a surrogate pair, has no UTF-8 that
// gives those bytes back.
bool IniEncoding::Keeps(std::string_view bytes) const
{
    if (FKind == Kind::Utf8 || FKind == Kind::Ansi)
        return true;
    return bytes.size() % 2 == 0 && !HasLoneSurrogate(CodeUnits(bytes, FKind == Kind::Utf16Be));
}

std::string IniEncoding::ToText(std::string_view utf8) const
{
    return FKind == Kind::Ansi ? AnsiFromWide(WideFromUtf8(utf8)) : std::string(utf8);
}

std::string IniEncoding::FromText(std::string_view text) const
{
    return FKind == Kind::Ansi ? Utf8FromWide(WideFromAnsi(text)) : std::string(text);
}

// In a double-byte ANSI code page (932, 936, 949, 950) the profile functions
// read the file a character at a time, so a second byte that looks like '['
// or '=' is no syntax.
IniLeadBytes IniEncoding::LeadBytes() const
{
    IniLeadBytes leadBytes;
    if (FKind == Kind::Ansi) {
        for (unsigned byte = 0; byte < leadBytes.size(); ++byte)
            leadBytes[byte] = IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(byte)) != FALSE;
    }
    return leadBytes;
}
