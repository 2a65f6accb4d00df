#include <windows.h>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The picker is per-monitor aware; so must be whoever measures it, or the
    // system would hand over its sizes and positions scaled to 96 dpi.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
