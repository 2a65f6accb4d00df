#include "platform/Dpi.h"

#include <gtest/gtest.h>

TEST(Dpi, ScalesToTheNearestPixelWithHalvesAwayFromZero)
{
    struct Case {
        int design;
        unsigned dpi;
        int device;
    };
    const Case cases[] = {
        {361, 96, 361}, {361, 144, 542}, {439, 144, 659}, {1, 144, 2},   {3, 120, 4},
        {-3, 144, -5},  {-1, 120, -1},   {0, 192, 0},     {346, 192, 692}, {20, 72, 15},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScaleToDpi(c.design, c.dpi), c.device) << c.design << " at " << c.dpi;
}
