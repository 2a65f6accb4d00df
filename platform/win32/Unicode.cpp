/*
 * Converts between UTF-8 and UTF-16 and carries lone surrogates through both ways. WideFromUtf8
 * takes code points off the front of its view with NextCodePoint and splits those above U+FFFF
 * into surrogate pairs; Utf8FromWide joins pairs and spells each point with Append. Malformed
 * bytes do not stop a conversion but turn into U+FFFD.
 */
#include "platform/win32/Unicode.h"

namespace {

bool IsHigh(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// One code point (or lone surrogate) from the front of text, which it
// consumes; U+FFFD for a byte that starts nothing valid, which alone is consumed.
char32_t NextCodePoint(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    int length = 1;
    char32_t point = lead;
    // The smallest point this length may encode; anything lower is an overlong form. E0 80 AF
    // decodes to 0x2F, below 0x800, and is rejected.
    char32_t least = 0;
    if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        least = 0x10000;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        least = 0x800;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
        least = 0x80;
    } else if (lead >= 0x80) {
        // Stray continuation bytes, C0, C1 and F5 upwards start no sequence.
        text.remove_prefix(1);
        return 0xFFFD;
    }
    if (text.size() < static_cast<std::size_t>(length)) {
        text.remove_prefix(1);
        return 0xFFFD;
    }
    for (int i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
        if (!IsContinuation(byte)) {
            // Dropping just the lead lets the next call look at the offending byte afresh: C3 41
            // gives U+FFFD, then "A".
            text.remove_prefix(1);
            return 0xFFFD;
        }
        point = (point << 6) | (byte & 0x3F);
    }
    // D800 to DFFF pass this test, which is how a lone surrogate gets back to UTF-16.
    if (point < least || point > 0x10FFFF) {
        text.remove_prefix(1);
        return 0xFFFD;
    }
    text.remove_prefix(static_cast<std::size_t>(length));
    return point;
}

void Append(std::string& utf8, char32_t point)
{
    if (point < 0x80) {
        utf8 += static_cast<char>(point);
    } else if (point < 0x800) {
        utf8 += static_cast<char>(0xC0 | (point >> 6));
        utf8 += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        utf8 += static_cast<char>(0xE0 | (point >> 12));
        utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | (point >> 18));
        utf8 += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        utf8 += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        utf8 += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}

std::wstring WideFromUtf8(std::string_view utf8)
{
    std::wstring wide;
    wide.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t point = NextCodePoint(utf8);
        if (point >= 0x10000) {
            // U+1F600 less 0x10000 is 0xF600: its top ten bits, 0x3D, give D83D and its low ten,
            // 0x200, give DE00.
            wide += static_cast<wchar_t>(0xD800 + ((point - 0x10000) >> 10));
            wide += static_cast<wchar_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            wide += static_cast<wchar_t>(point);
        }
    }
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    std::string utf8;
    // Three bytes per unit is the most needed, as a pair takes four for its two units.
    utf8.reserve(wide.size() * 3);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t unit = static_cast<char16_t>(wide[i]);
        if (IsHigh(unit) && i + 1 < wide.size() && IsLow(static_cast<char16_t>(wide[i + 1]))) {
            // The ++i consumes the low half, so the loop does not visit it again.
            Append(utf8, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00));
        } else {
            Append(utf8, unit); // a lone surrogate too, as WTF-8 spells it
        }
    }
    return utf8;
}
