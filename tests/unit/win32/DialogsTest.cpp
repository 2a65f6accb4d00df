#include "toolkit/Dialogs.h"

#include "toolkit/Form.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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

std::wstring BoxText(HWND box)
{
    wchar_t text[64]{};
    GetDlgItemTextW(box, 0xFFFF, text, 64);
    return text;
}

// What the timers saw while the first box ran its loop; each case starts afresh.
struct Seen {
    bool MoreAsked = false;
    std::size_t MostBoxes = 0;
    int TicksAfterAsking = 0;
    HWND LastBox = nullptr;
    std::vector<std::wstring> Texts;
};
Seen seen;

void CALLBACK AskForMoreBoxes(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    seen.MoreAsked = true;
    ShowErrorBox(L"second");
    ShowMessage("third");
}

// Notes each box as it comes, then answers it, so that a stacked box cannot hang the case.
void CALLBACK Watch(HWND, UINT, UINT_PTR, DWORD)
{
    const std::vector<HWND> boxes = BoxesOfThisThread();
    seen.MostBoxes = std::max(seen.MostBoxes, boxes.size());
    for (const HWND box : boxes)
        if (const std::wstring text = BoxText(box); box != seen.LastBox || text != seen.Texts.back()) {
            seen.LastBox = box;
            seen.Texts.push_back(text);
        }
    if (seen.MoreAsked && ++seen.TicksAfterAsking > 3)
        for (const HWND box : boxes)
            PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}

// A failure while the failure box is open must not stack a second box, whose
// OK would enable the window while the first is still open, nor go unseen.
TEST(Dialogs, BoxesAskedForWhileAnotherIsOpenShowInTurnOnceItCloses)
{
    seen = {};
    TForm owner("MorvellaDialogsOwner", "Morvella", 361, 439, PickerDesign::FontHeight);
    SetBoxOwner(&owner);
    SetBoxTitle("Morvella");
    const UINT_PTR ask = SetTimer(nullptr, 0, 20, &AskForMoreBoxes);
    const UINT_PTR watch = SetTimer(nullptr, 0, 20, &Watch);
    ASSERT_NE(ask, 0u);
    ASSERT_NE(watch, 0u);
    ShowMessage("first");
    KillTimer(nullptr, watch);
    SetBoxOwner(nullptr);

    EXPECT_TRUE(seen.MoreAsked);
    EXPECT_EQ(seen.MostBoxes, 1u);
    EXPECT_EQ(seen.Texts, (std::vector<std::wstring>{L"first", L"second", L"third"}));
    EXPECT_TRUE(BoxesOfThisThread().empty());
    EXPECT_TRUE(IsWindowEnabled(owner.Handle()));
}
