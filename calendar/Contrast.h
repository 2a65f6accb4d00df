#pragma once

#include <cstdint>
#include <span>

// An sRGB colour.
struct Colour {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour Black{0, 0, 0};
inline constexpr Colour White{255, 255, 255};

// Relative luminance as the web's accessibility guidelines define it: 0 for
// black, 1 for white.
double RelativeLuminance(Colour colour);

// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
double ContrastRatio(Colour a, Colour b);

// What a mark needs to stand out from what it is drawn on.
inline constexpr double MarkContrast = 3.0;

// The colour of the focus mark on a cell of the given background. The first
// of the candidates, in order of preference, that stands out by MarkContrast;
// failing that, black or white, whichever stands out more. Under a
// high-contrast theme only the theme's colours may show, so there the
// candidate that stands out most.
Colour FocusMarkColour(Colour background, std::span<const Colour> candidates, bool highContrast);
