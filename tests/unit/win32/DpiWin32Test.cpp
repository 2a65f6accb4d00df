#include "platform/Dpi.h"

#include <windows.h>

#include <gtest/gtest.h>

// The system scales with MulDiv; the calendar's layout must land on the same pixels.
TEST(DpiWin32, AgreesWithMulDiv)
{
    for (const unsigned dpi : {72u, 96u, 120u, 144u, 168u, 192u, 240u, 288u})
        for (int value = -400; value <= 400; ++value)
            ASSERT_EQ(ScaleToDpi(value, dpi), MulDiv(value, static_cast<int>(dpi), 96)) << value << " at " << dpi;
}
