#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// Sixteen lower-case hex digits, zeros first: every value spelled one way.
inline std::string Hex(std::uint64_t value)
{
    std::string digits(16, '0');
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[digits.size() - 1 - i] = "0123456789abcdef"[(value >> (4 * i)) & 15];
    return digits;
}

// FNV-1a over the code units: stable across builds, processes and machines,
// unlike std::hash.
template <typename Unit>
std::uint64_t Fnv1a(std::basic_string_view<Unit> text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const Unit unit : text) {
        hash ^= static_cast<std::make_unsigned_t<Unit>>(unit);
        hash *= 0x100000001b3;
    }
    return hash;
}
