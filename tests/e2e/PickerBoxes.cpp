#include "tests/e2e/PickerBoxes.h"

#include "tests/e2e/UserInput.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"

#include <gtest/gtest.h>

void PickerBoxes::WaitForOne(HWND& box) const
{
    ASSERT_TRUE(WaitUntil([&] { return !Shown().empty() || !FProcess.IsRunning(); })) << "no message box";
    ASSERT_TRUE(FProcess.IsRunning()) << "the picker ended, exit code " << FProcess.WaitForExit().value_or(0);
    const auto boxes = Shown();
    ASSERT_FALSE(boxes.empty()) << "the box went as it came";
    ASSERT_TRUE(Query(boxes.front(), WM_NULL)) << "the box does not answer";
    ASSERT_EQ(Shown().size(), 1u);
    box = boxes.front();
    ASSERT_EQ(TextOf(box), L"Morvella");
}

std::wstring PickerBoxes::Text(HWND box)
{
    return TextOf(GetDlgItem(box, 0xFFFF));
}

void PickerBoxes::PressOk(HWND box) const
{
    const HWND ok = GetDlgItem(box, IDOK);
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ClickAt(CentreOnScreen(ok)));
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); })) << "the box stays";
}
