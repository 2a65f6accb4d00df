#include "platform/TemporarySibling.h"

#include "platform/Fingerprint.h"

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

// What follows the machine, or the file name's dot in the older form.
std::optional<TemporarySibling> ParseRun(std::string_view rest)
{
    TemporarySibling sibling;
    if (!ReadNumber(rest, '-', 10, sibling.Owner.Process) || !ReadNumber(rest, '-', 16, sibling.Owner.Started) ||
        !ReadNumber(rest, '.', 10, sibling.Serial) || !rest.empty())
        return std::nullopt;
    return sibling;
}

}

std::string TemporarySiblingName(std::string_view fileName, const TemporaryOwner& owner, std::uint32_t serial)
{
    std::string name = std::string(fileName) + ".";
    if (owner.Machine)
        name += Hex(*owner.Machine) + "-";
    return name + std::to_string(owner.Process) + "-" + Hex(owner.Started) + "-" + std::to_string(serial) + ".tmp";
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
    std::optional<TemporarySibling> sibling = ParseRun(rest);
    if (!sibling) {
        std::uint64_t machine = 0;
        if (!ReadNumber(rest, '-', 16, machine) || !(sibling = ParseRun(rest)))
            return std::nullopt;
        sibling->Owner.Machine = machine;
    }
    // Only the exact spelling this code writes: no sign, case or zeros of another's.
    if (TemporarySiblingName(fileName, sibling->Owner, sibling->Serial) != entryName)
        return std::nullopt;
    return sibling;
}

std::uint64_t MachineId(std::string_view machineName)
{
    std::string upper(machineName);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return Fnv1a(std::string_view(upper));
}

bool MayRemoveSibling(const TemporaryOwner& owner, std::chrono::seconds age, const TemporaryOwner& thisRun,
                      bool (*isRunning)(const TemporaryOwner&))
{
    // This run replaces one file at a time: a sibling of its own is one whose move failed.
    if (age >= PlainlyOld || owner == thisRun)
        return true;
    return owner.Machine == thisRun.Machine && !isRunning(owner);
}
