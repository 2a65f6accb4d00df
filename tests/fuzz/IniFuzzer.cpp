// Arbitrary INI text must never crash the reader or writer, and a write must
// change nothing but the one key: every other line keeps its bytes.
#include "platform/IniText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The lead bytes of code page 932, or none, as the input's first byte says.
IniLeadBytes LeadBytes(bool doubleByte)
{
    IniLeadBytes lead;
    for (unsigned byte = 0x81; doubleByte && byte <= 0xFC; ++byte)
        lead[byte] = byte <= 0x9F || byte >= 0xE0;
    return lead;
}

// Where the next character begins: a lead byte takes the byte after it.
std::size_t Next(std::string_view text, std::size_t pos, const IniLeadBytes& lead)
{
    return pos + (lead[static_cast<unsigned char>(text[pos])] && pos + 1 < text.size() ? 2 : 1);
}

// Splits where the reader does: at CR, LF or CRLF that no lead byte takes.
std::vector<std::string_view> Lines(std::string_view text, const IniLeadBytes& lead)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t stop = pos;
        while (stop < text.size() && text[stop] != '\r' && text[stop] != '\n')
            stop = Next(text, stop, lead);
        lines.push_back(text.substr(pos, stop - pos));
        pos = stop;
        if (pos < text.size() && text[pos++] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

// A lead byte alone at the end takes the first byte written after it.
bool EndsWithLoneLead(std::string_view text, const IniLeadBytes& lead)
{
    std::size_t pos = 0, last = 0;
    while (pos < text.size()) {
        last = pos;
        pos = Next(text, pos, lead);
    }
    return !text.empty() && pos == last + 1 && lead[static_cast<unsigned char>(text[last])];
}

void Check(bool condition)
{
    if (!condition) std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first byte chooses the value, so the writer sees many, and the lead bytes.
    static constexpr std::string_view values[] = {"Default", "Format2", "Format3", "Format4", "Format5"};
    const std::string_view value = values[size ? data[0] % 5 : 0];
    const IniLeadBytes lead = LeadBytes(size && data[0] / 5 % 2);
    (void)FindIniValue(text, "FormatConfig", "SelectedFormat", lead);

    const std::string written = SetIniValue(text, "FormatConfig", "SelectedFormat", value, lead);
    Check(FindIniValue(written, "FormatConfig", "SelectedFormat", lead) == value);
    Check(SetIniValue(written, "FormatConfig", "SelectedFormat", value, lead) == written);

    // Same lines before and after, but for one changed and up to two added;
    // a last line that ends in a lone lead byte changes too.
    const auto before = Lines(text, lead);
    const auto after = Lines(written, lead);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    Check(before.size() - head - tail <= 1);
    Check(after.size() - head - tail <= (EndsWithLoneLead(text, lead) ? 3u : 2u));
    return 0;
}
