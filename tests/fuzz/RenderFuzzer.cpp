// Any pattern, separator and date value renders without a crash, and the
// shipped patterns always give digits and separators of the expected length.
#include "core/FormatOptions.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < sizeof(double) + 1)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const std::size_t separatorLength = data[sizeof value] % 4;
    const std::string_view rest(reinterpret_cast<const char*>(data) + sizeof value + 1, size - sizeof value - 1);
    const std::string_view separator = rest.substr(0, separatorLength);
    const std::string_view pattern = rest.substr(separator.size());

    (void)RenderDate(value, pattern, separator);

    for (const FormatOption& option : FormatOptions) {
        const std::string text = RenderDate(value, option.Pattern, "/");
        const bool inRange = DecodeDate(value).Year <= 9999;
        if (inRange && text.size() != option.Pattern.size())
            std::abort();
    }
    return 0;
}
