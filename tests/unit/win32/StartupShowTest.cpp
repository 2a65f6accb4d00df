#include "toolkit/StartupShow.h"

#include <gtest/gtest.h>

#include <string>

// Every state a starting program can ask for, and values no Windows defines.
TEST(StartupShow, EveryStartStateGivesAWindowThatCanBeUsed)
{
    struct Case {
        WORD Asked;
        int Shown;
    };
    const Case cases[] = {
        {SW_HIDE, SW_SHOWNORMAL},
        {SW_SHOWNORMAL, SW_SHOWNORMAL},
        {SW_SHOWMINIMIZED, SW_SHOWMINNOACTIVE},
        {SW_SHOWMAXIMIZED, SW_SHOWNORMAL},
        {SW_SHOWNOACTIVATE, SW_SHOWNOACTIVATE},
        {SW_SHOW, SW_SHOWNORMAL},
        {SW_MINIMIZE, SW_SHOWMINNOACTIVE},
        {SW_SHOWMINNOACTIVE, SW_SHOWMINNOACTIVE},
        {SW_SHOWNA, SW_SHOWNOACTIVATE},
        {SW_RESTORE, SW_SHOWNORMAL},
        {SW_SHOWDEFAULT, SW_SHOWNORMAL},
        {SW_FORCEMINIMIZE, SW_SHOWMINNOACTIVE},
        {12, SW_SHOWNORMAL},
        {0x7FFF, SW_SHOWNORMAL},
        {0xFFFF, SW_SHOWNORMAL},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FirstShowCommand(STARTF_USESHOWWINDOW, c.Asked), c.Shown) << "asked " << c.Asked;
        EXPECT_EQ(FirstShowCommand(STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES, c.Asked), c.Shown)
            << "asked " << c.Asked << " beside other flags";
        // Without the flag the field means nothing, whatever it holds.
        EXPECT_EQ(FirstShowCommand(0, c.Asked), SW_SHOWNORMAL) << "field " << c.Asked << " without the flag";
    }
}
