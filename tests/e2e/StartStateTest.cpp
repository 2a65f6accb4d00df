#include "platform/Dpi.h"
#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/Waiting.h"

#include <string>

using Names = std::vector<std::wstring>;

namespace {

struct StartCase {
    WORD ShowWindow;
    bool Minimised; // else shown normally, at the design's size
};

std::string Describe(const StartCase& start)
{
    return "wShowWindow " + std::to_string(start.ShowWindow);
}

}

// The window a script starts with STARTF_USESHOWWINDOW. Under Wine a hidden
// start shows anyway; on Windows it stays hidden unless the picker decides
// otherwise, so the rule has its table in the unit tests too.
class PickerStartState : public PickerFixture, public testing::WithParamInterface<StartCase> {};

TEST_P(PickerStartState, ShowsUsablyAndMinimisedStaysMinimisedUntilRestoredWithToday)
{
    const StartCase start = GetParam();
    SCOPED_TRACE(Describe(start));
    Run().ShowAs(start.ShowWindow);
    ASSERT_NO_FATAL_FAILURE(Launch());

    EXPECT_TRUE(IsWindowVisible(Window().Handle()));
    EXPECT_FALSE(IsZoomed(Window().Handle())) << "one size only";
    EXPECT_EQ(IsIconic(Window().Handle()) != FALSE, start.Minimised);
    if (start.Minimised) {
        EXPECT_NE(GetForegroundWindow(), Window().Handle()) << "a minimised start leaves the foreground where it is";
        ASSERT_TRUE(PostMessageW(Window().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0));
        ASSERT_TRUE(WaitUntil([&] { return !IsIconic(Window().Handle()); })) << "restored";
        ASSERT_NO_FATAL_FAILURE(Window().Settle());
    }

    const UINT dpi = GetDpiForWindow(Window().Handle());
    RECT client{};
    GetClientRect(Window().Handle(), &client);
    EXPECT_EQ(client.right, ScaleToDpi(PickerDesign::ClientWidth, dpi));
    EXPECT_EQ(client.bottom, ScaleToDpi(PickerDesign::ClientHeight, dpi));
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today())) << "the window was set up when it first showed";
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

INSTANTIATE_TEST_SUITE_P(EveryState, PickerStartState,
                         testing::Values(StartCase{SW_HIDE, false}, StartCase{SW_SHOWMINIMIZED, true},
                                         StartCase{SW_SHOWMAXIMIZED, false}, StartCase{SW_MINIMIZE, true},
                                         StartCase{SW_SHOWMINNOACTIVE, true}, StartCase{SW_FORCEMINIMIZE, true},
                                         StartCase{SW_SHOWDEFAULT, false}, StartCase{0x7FFF, false}),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return "ShowWindow" + std::to_string(info.param.ShowWindow);
                         });
