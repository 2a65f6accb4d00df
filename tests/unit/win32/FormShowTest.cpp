#include "toolkit/Form.h"

#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Showings {
    const char* Name;
    std::vector<int> Commands; // ShowWindow's, in turn
    int SetUps;
};

class FormShow : public testing::TestWithParam<Showings> {};

}

// However a window becomes visible, and Wine tells a window first shown
// minimised or maximised no WM_SHOWWINDOW, it sets itself up once: not again
// while it stays visible, again after it was hidden.
TEST_P(FormShow, SetsItselfUpOncePerShowing)
{
    const Showings showings = GetParam();
    TForm form("MorvellaFormShow", "Morvella", PickerDesign::ClientWidth, PickerDesign::ClientHeight,
               PickerDesign::FontHeight);
    int setUps = 0;
    form.OnShow = [&] { ++setUps; };
    for (const int command : showings.Commands)
        ShowWindow(form.Handle(), command);
    EXPECT_EQ(setUps, showings.SetUps);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOfShowing, FormShow,
    testing::Values(Showings{"Normal", {SW_SHOWNORMAL}, 1}, Showings{"NotActivated", {SW_SHOWNOACTIVATE}, 1},
                    Showings{"MinimisedNotActivated", {SW_SHOWMINNOACTIVE}, 1},
                    Showings{"Minimised", {SW_SHOWMINIMIZED}, 1}, Showings{"Maximised", {SW_SHOWMAXIMIZED}, 1},
                    Showings{"NeverShown", {SW_HIDE}, 0},
                    Showings{"ShownAgainMinimisedRestored", {SW_SHOWNORMAL, SW_SHOWNORMAL, SW_MINIMIZE, SW_RESTORE}, 1},
                    Showings{"RestoredFromAMinimisedStart", {SW_SHOWMINNOACTIVE, SW_RESTORE}, 1},
                    Showings{"HiddenAndShownAgain", {SW_SHOWNORMAL, SW_HIDE, SW_SHOWNORMAL}, 2},
                    Showings{"HiddenAndMinimisedAgain", {SW_SHOWMINNOACTIVE, SW_HIDE, SW_SHOWMINNOACTIVE}, 2},
                    Showings{"MaximisedHiddenTwiceShown", {SW_SHOWMAXIMIZED, SW_HIDE, SW_HIDE, SW_SHOWNOACTIVATE}, 2}),
    [](const testing::TestParamInfo<Showings>& info) { return std::string(info.param.Name); });
