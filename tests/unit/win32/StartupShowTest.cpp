#include "toolkit/StartupShow.h"

#include <gtest/gtest.h>

#include <optional>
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

// Only the window station a person sees shows the window; flags that cannot
// be read keep the window, since a picker that ends unseen for a failed query
// would fail everyone.
TEST(StartupShow, OnlyAStationSomeoneSeesShowsTheWindow)
{
    struct Case {
        std::optional<DWORD> Flags;
        bool Seen;
    };
    const Case cases[] = {
        {WSF_VISIBLE, true},
        {0, false},
        {std::nullopt, true},
        {~DWORD{WSF_VISIBLE}, false},
        {~DWORD{0}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StationIsSeen(c.Flags), c.Seen) << "flags " << (c.Flags ? std::to_string(*c.Flags) : "unread");
}
