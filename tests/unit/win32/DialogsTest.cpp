#include "toolkit/Dialogs.h"

#include "toolkit/Form.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<HWND> BoxesOfThisThread()
{
    std::vector<HWND> boxes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) {
            wchar_t name[16]{};
            GetClassNameW(window, name, 16);
            if (std::wstring_view(name) == L"#32770")
                reinterpret_cast<std::vector<HWND>*>(found)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

// What the timers saw while the first box ran its loop.
bool secondAsked = false;
std::size_t mostBoxes = 0;
int ticksAfterSecond = 0;

void CALLBACK AskForASecondBox(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    secondAsked = true;
    ShowMessage("second");
}

// Counts the boxes, then answers every one, so that a stacked box cannot hang the case.
void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    const std::vector<HWND> boxes = BoxesOfThisThread();
    mostBoxes = std::max(mostBoxes, boxes.size());
    if (secondAsked && ++ticksAfterSecond > 3)
        for (const HWND box : boxes)
            PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}

// A failure while the failure box is open must not stack a second box,
// whose OK would enable the window while the first is still open.
TEST(Dialogs, ABoxAskedForWhileAnotherIsOpenIsNotShown)
{
    TForm owner("MorvellaDialogsOwner", "Morvella", 361, 439, PickerDesign::FontHeight);
    SetBoxOwner(&owner);
    SetBoxTitle("Morvella");
    const UINT_PTR ask = SetTimer(nullptr, 0, 20, &AskForASecondBox);
    const UINT_PTR watch = SetTimer(nullptr, 0, 20, &Watch);
    ASSERT_NE(ask, 0u);
    ASSERT_NE(watch, 0u);
    ShowMessage("first");
    KillTimer(nullptr, watch);
    SetBoxOwner(nullptr);

    EXPECT_TRUE(secondAsked);
    EXPECT_EQ(mostBoxes, 1u);
    EXPECT_TRUE(BoxesOfThisThread().empty());
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
}
