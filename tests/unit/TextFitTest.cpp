/*
 * Checks the two halves of fitting text into a width: TextHeights lists the heights to try, from
 * the design height down, and FitText asks a callback for the width at each index until one fits.
 * The result holds the chosen index and whether the text needs an ellipsis.
 */
#include "calendar/TextFit.h"

#include <gtest/gtest.h>

#include <vector>

TEST(TextFit, HeightsStepDownToTheFloor)
{
    struct Case {
        int design;
        std::vector<int> heights;
    };
    // Heights fall by 2, and 12 closes the list even where the step would jump past it: 15 gives
    // 15, 13, 12. A design height of 12 or less stays the only entry, so 9 is not raised.
    const Case cases[] = {
        {20, {20, 18, 16, 14, 12}}, {13, {13, 12}}, {14, {14, 12}}, {15, {15, 13, 12}}, {12, {12}}, {9, {9}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextHeights(c.design), c.heights) << c.design;
}

// Sizes are measured largest first and no further than the first that fits.
TEST(TextFit, LargestSizeThatFitsElseTheSmallestWithAnEllipsis)
{
    struct Case {
        const char* what;
        int room;
        std::vector<int> widths;
        TextFit fit;
        std::size_t measured;
    };
    // A width equal to the room fits. When none fits, the last index comes back with the ellipsis
    // flag, as in {2, true} after three measurements. With no sizes the callback is not called and
    // the result is index 0 without an ellipsis.
    const Case cases[] = {
        {"fits at once", 100, {80, 70, 60}, {0, false}, 1},
        {"exactly the room", 100, {100, 90}, {0, false}, 1},
        {"one pixel over, then smaller", 100, {101, 100, 90}, {1, false}, 2},
        {"shrinks to the floor", 100, {130, 120, 110, 100}, {3, false}, 4},
        {"wider than the room at every size", 100, {130, 120, 110}, {2, true}, 3},
        {"one size only, too wide", 40, {41}, {0, true}, 1},
        {"no room, empty text", 0, {0, 0}, {0, false}, 1},
        {"no room at all", 0, {5, 3}, {1, true}, 2},
        {"no sizes", 100, {}, {0, false}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::size_t> asked;
        // Each index asked for is recorded, and at() throws on one past the list, so measuring too
        // far cannot go unnoticed.
        const TextFit fit = FitText(c.room, c.widths.size(), [&](std::size_t size) {
            asked.push_back(size);
            return c.widths.at(size);
        });
        EXPECT_EQ(fit, c.fit) << c.what;
        ASSERT_EQ(asked.size(), c.measured) << c.what;
        for (std::size_t i = 0; i < asked.size(); ++i)
            EXPECT_EQ(asked[i], i) << c.what;
    }
}
