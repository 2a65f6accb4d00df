#include "platform/TemporarySibling.h"

#include <charconv>

namespace {

// Consumes a number up to the delimiter and the delimiter itself.
template <typename Number>
bool ReadNumber(std::string_view& text, char delimiter, int base, Number& value)
{
    const std::size_t end = text.find(delimiter);
    if (end == 0 || end == std::string_view::npos)
        return false;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + end, value, base);
    if (error != std::errc() || stop != text.data() + end)
        return false;
    text.remove_prefix(end + 1);
    return true;
}

char HexDigit(unsigned value) { return "0123456789abcdef"[value & 15]; }

}

std::string TemporarySiblingName(std::string_view fileName, TemporaryOwner owner, std::uint32_t serial)
{
    std::string started(16, '0');
    for (std::size_t i = 0; i < started.size(); ++i)
        started[started.size() - 1 - i] = HexDigit(static_cast<unsigned>(owner.Started >> (4 * i)));
    return std::string(fileName) + "." + std::to_string(owner.Process) + "-" + started + "-" +
           std::to_string(serial) + ".tmp";
}

std::optional<TemporarySibling> ParseTemporarySibling(std::string_view fileName, std::string_view entryName)
{
    if (!entryName.starts_with(fileName) || !entryName.ends_with(".tmp"))
        return std::nullopt;
    std::string_view rest = entryName.substr(fileName.size());
    if (!rest.starts_with('.'))
        return std::nullopt;
    rest.remove_prefix(1);
    rest.remove_suffix(3); // leaves the "." that ends the serial
    TemporarySibling sibling;
    if (!ReadNumber(rest, '-', 10, sibling.Owner.Process) || !ReadNumber(rest, '-', 16, sibling.Owner.Started) ||
        !ReadNumber(rest, '.', 10, sibling.Serial) || !rest.empty())
        return std::nullopt;
    // Only the exact spelling this code writes: no sign, case or zeros of another's.
    if (TemporarySiblingName(fileName, sibling.Owner, sibling.Serial) != entryName)
        return std::nullopt;
    return sibling;
}
