#pragma once

#include "calendar/CalendarFontHeights.h"
#include "core/FormatOptions.h"

#include <array>
#include <string_view>

// The picker window as designed, in 96-dpi pixels of the client area. Read by
// the form, by the end-to-end cases and by the benchmark's programs, so that
// what they measure and check is this window; free of Win32, so the
// benchmark's Linux side reads it too.
namespace PickerDesign {

struct Placement {
    int Left, Top, Width, Height;
};

struct Control {
    int Id;
    Placement Bounds;
    std::string_view Caption;
};

inline constexpr std::string_view Caption = "Morvella";
inline constexpr int ClientWidth = 361;
inline constexpr int ClientHeight = 439;

// Character heights of the Segoe UI fonts: the window's, which the option
// buttons take over, and the calendar's days, header and weekday row.
inline constexpr int FontHeight = 12;
inline constexpr CalendarFontHeights CalendarFonts{.Day = 20, .Header = 20, .Weekday = 13};

inline constexpr Control Calendar{100, {8, 8, 346, 369}, ""};

// In the order of the option table, whose patterns are their captions; the
// first starts the group and is checked at design.
inline constexpr std::array<Control, FormatOptions.size()> FormatButtons{{
    {101, {16, 392, 113, 17}, FormatOptions[0].Pattern},
    {102, {135, 392, 113, 17}, FormatOptions[1].Pattern},
    {103, {247, 392, 113, 17}, FormatOptions[2].Pattern},
    {104, {16, 415, 113, 17}, FormatOptions[3].Pattern},
    {105, {135, 415, 113, 17}, FormatOptions[4].Pattern},
}};

} // namespace PickerDesign
