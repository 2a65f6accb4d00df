#pragma once

#include "platform/DateTime.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

struct FormatOption {
    std::string_view Pattern; // also the radio button's caption
    std::string_view Name;    // what the settings file stores
};

// Row 0 is the fallback whenever no other row is chosen.
inline constexpr std::array<FormatOption, 5> FormatOptions{{
    {"yyyy/mm/dd", "Default"},
    {"yyyymmdd", "Format2"},
    {"yyyy-mm-dd", "Format3"},
    {"mm/dd/yyyy", "Format4"},
    {"dd/mm/yyyy", "Format5"},
}};

// Checked states of the five radio buttons, in table order.
using CheckStates = std::array<bool, FormatOptions.size()>;

// The first checked of rows 1 to 4, else row 0; row 0's own state is never read.
std::size_t OptionFromCheckStates(const CheckStates& checked);

// The row whose name equals the text exactly, else row 0.
std::size_t OptionFromStoredName(std::string_view name);

// The date as the pattern says: y, m and d runs become digits, "/" becomes
// the separator, anything else is copied.
std::string RenderDate(TDateTime date, std::string_view pattern, std::string_view separator);
