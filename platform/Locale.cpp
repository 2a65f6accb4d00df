#include "platform/Locale.h"

namespace {

// Length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

std::string FirstCharacter(std::string_view text)
{
    if (text.empty())
        return "/";
    return std::string(text.substr(0, SequenceLength(static_cast<unsigned char>(text[0]))));
}

bool IsDateLetter(char c) { return c == 'd' || c == 'M' || c == 'y'; }

}

std::string SeparatorFromShortDateFormat(std::string_view format)
{
    std::size_t i = 0;
    bool quoted = false;
    while (i < format.size() && (quoted || !IsDateLetter(format[i]))) {
        if (format[i] == '\'') quoted = !quoted;
        ++i;
    }
    const char letter = i < format.size() ? format[i] : '\0';
    while (i < format.size() && format[i] == letter)
        ++i;
    if (i < format.size() && format[i] == '\'')
        ++i; // a quoted literal separator such as 'h'
    if (i >= format.size() || IsDateLetter(format[i]))
        return "/";
    return FirstCharacter(format.substr(i));
}

std::string SeparatorFromStrftimeFormat(std::string_view format)
{
    const std::size_t percent = format.find('%');
    if (percent == std::string_view::npos)
        return "/";
    std::size_t i = percent + 1;
    if (i < format.size() && (format[i] == 'E' || format[i] == 'O'))
        ++i;
    ++i; // the conversion letter
    if (i >= format.size() || format[i] == '%')
        return "/";
    return FirstCharacter(format.substr(i));
}
