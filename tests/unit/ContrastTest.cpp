#include "calendar/Contrast.h"

#include <gtest/gtest.h>

#include <vector>

TEST(Contrast, LuminanceAndRatioAsTheGuidelinesDefineThem)
{
    EXPECT_DOUBLE_EQ(RelativeLuminance(Black), 0.0);
    EXPECT_DOUBLE_EQ(RelativeLuminance(White), 1.0);
    EXPECT_NEAR(RelativeLuminance({255, 0, 0}), 0.2126, 1e-9);
    EXPECT_NEAR(RelativeLuminance({0, 255, 0}), 0.7152, 1e-9);
    EXPECT_NEAR(RelativeLuminance({0, 0, 255}), 0.0722, 1e-9);
    EXPECT_NEAR(RelativeLuminance({128, 128, 128}), 0.2158, 1e-4);
    EXPECT_DOUBLE_EQ(ContrastRatio(Black, White), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(White, Black), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 120, 215}, {0, 120, 215}), 1.0);
    // The lightest grey that passes for text on white, and the darkest that does not.
    EXPECT_GE(ContrastRatio({0x76, 0x76, 0x76}, White), 4.5);
    EXPECT_LT(ContrastRatio({0x77, 0x77, 0x77}, White), 4.5);
}

// Candidates are, in order: the cell's text colour, then the window text,
// selection text, window and selection colours of the same theme.
TEST(Contrast, FocusMarkStandsOutFromEveryBackground)
{
    constexpr Colour selection{0, 120, 215}, hot{0, 102, 204}, wineSelection{48, 150, 250};
    struct Case {
        const char* what;
        Colour background;
        std::vector<Colour> candidates;
        bool highContrast;
        Colour mark;
    };
    const Case cases[] = {
        {"a day on white", White, {Black, Black, White, White, selection}, false, Black},
        {"the selected day", selection, {White, Black, White, White, selection}, false, White},
        {"the hot colour", hot, {White, Black, White, White, hot}, false, White},
        {"Wine's selection", wineSelection, {White, Black, White, White, wineSelection}, false, White},
        {"a pale selection whose own text is white", {153, 201, 239}, {White, Black, White, White, {153, 201, 239}},
         false, Black},
        {"no theme colour stands out", {119, 119, 119}, {{128, 128, 128}, {112, 112, 112}}, false, Black},
        {"high contrast black, a day", Black, {White, White, Black, Black, {26, 235, 255}}, true, White},
        {"high contrast black, the selected day", {26, 235, 255}, {Black, White, Black, Black, {26, 235, 255}}, true,
         Black},
        {"high contrast white, the selected day", {55, 0, 110}, {White, Black, White, White, {55, 0, 110}}, true, White},
        {"high contrast yellow on black, a day", Black, {{255, 255, 0}, {255, 255, 0}, White, Black, {0, 128, 0}}, true,
         {255, 255, 0}},
        {"high contrast, the selection text too faint", {0, 255, 0}, {White, {0, 0, 128}, White, Black, {0, 255, 0}},
         true, {0, 0, 128}},
    };
    for (const Case& c : cases) {
        const Colour mark = FocusMarkColour(c.background, c.candidates, c.highContrast);
        EXPECT_EQ(mark, c.mark) << c.what;
        EXPECT_GE(ContrastRatio(mark, c.background), MarkContrast) << c.what;
    }
}

// A theme may offer nothing that stands out; under high contrast the mark
// still keeps to the theme's colours, the best of them.
TEST(Contrast, HighContrastKeepsToTheThemesColours)
{
    const Colour background{119, 119, 119};
    const std::vector<Colour> theme{{128, 128, 128}, {160, 160, 160}, {100, 100, 100}};
    EXPECT_EQ(FocusMarkColour(background, theme, true), (Colour{160, 160, 160}));
    EXPECT_EQ(FocusMarkColour(background, theme, false), Black);
}
