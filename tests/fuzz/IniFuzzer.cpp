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

// Splits where the reader does: at CR, LF or CRLF.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t stop = text.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) stop = text.size();
        lines.push_back(text.substr(pos, stop - pos));
        pos = stop;
        if (pos < text.size() && text[pos++] == '\r' && pos < text.size() && text[pos] == '\n')
            ++pos;
    }
    return lines;
}

void Check(bool condition)
{
    if (!condition) std::abort();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)FindIniValue(text, "FormatConfig", "SelectedFormat");

    // The value comes from the input's first byte so the writer sees many.
    static constexpr std::string_view values[] = {"Default", "Format2", "Format3", "Format4", "Format5"};
    const std::string_view value = values[size ? data[0] % 5 : 0];

    const std::string written = SetIniValue(text, "FormatConfig", "SelectedFormat", value);
    Check(FindIniValue(written, "FormatConfig", "SelectedFormat") == value);
    Check(SetIniValue(written, "FormatConfig", "SelectedFormat", value) == written);

    // Same lines before and after, but for one changed and up to two added.
    const auto before = Lines(text);
    const auto after = Lines(written);
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    Check(before.size() - head - tail <= 1);
    Check(after.size() - head - tail <= 2);
    return 0;
}
