/*
 * Measures the contrast between two colours and chooses by it a focus mark colour that shows on a
 * given background.
 */
#include "calendar/Contrast.h"

#include <algorithm>
#include <cmath>

namespace {

double Linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}

double RelativeLuminance(Colour colour)
{
    return 0.2126 * Linear(colour.Red) + 0.7152 * Linear(colour.Green) + 0.0722 * Linear(colour.Blue);
}

double ContrastRatio(Colour a, Colour b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // Black on white gives (1 + 0.05) / (0 + 0.05) = 21; the added 0.05 also keeps black from
    // dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour FocusMarkColour(Colour background, std::span<const Colour> candidates, bool highContrast)
{
    for (const Colour candidate : candidates)
        if (ContrastRatio(candidate, background) >= MarkContrast)
            return candidate;
    const auto contrast = [&](Colour c) { return ContrastRatio(c, background); };
    // Equal contrasts go to the earlier candidate; an empty list falls through to black or white.
    if (highContrast && !candidates.empty())
        return *std::ranges::max_element(candidates, {}, contrast);
    return contrast(Black) >= contrast(White) ? Black : White;
}
