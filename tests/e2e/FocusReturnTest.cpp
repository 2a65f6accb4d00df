#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/Waiting.h"
#include "tests/e2e/WindowQueries.h"
#include "toolkit/UniqueWindow.h"

// A window of the driver's own that takes the activation away from the picker.
class OtherWindow {
public:
    OtherWindow()
        : FWindow(CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100, nullptr,
                                  nullptr, nullptr, nullptr))
    {
    }
    HWND Handle() const { return FWindow.get(); }

private:
    UniqueWindow FWindow;
};

// Windows' dialogs give the focus back to the control that had it when the
// window comes back; so must the picker, or a keyboard user starts over.
class PickerFocus : public PickerFixture {
protected:
    // The focus on the second format option, reached by the keyboard.
    void FocusSecondOption()
    {
        ASSERT_NO_FATAL_FAILURE(Input().Press({VK_TAB}));
        ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Control(rbDefault); })) << Window().FocusState();
        ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
        ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == Window().Control(rbFormat2); })) << Window().FocusState();
    }
    bool FocusBackOnSecondOption() const
    {
        return WaitUntil([&] { return Window().Focused() == Window().Control(rbFormat2); });
    }
};

TEST_F(PickerFocus, ComesBackToTheOptionAfterAMinimiseAndRestore)
{
    // What a second set-up of the window would check again.
    WriteBytes(Run().SettingsFile(), "[FormatConfig]\r\nSelectedFormat=Default\r\n");
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(FocusSecondOption());

    ASSERT_TRUE(PostMessageW(Window().Handle(), WM_SYSCOMMAND, SC_MINIMIZE, 0));
    ASSERT_TRUE(WaitUntil([&] { return IsIconic(Window().Handle()) != FALSE; })) << "minimised";
    ASSERT_TRUE(PostMessageW(Window().Handle(), WM_SYSCOMMAND, SC_RESTORE, 0));
    ASSERT_TRUE(WaitUntil([&] { return !IsIconic(Window().Handle()); })) << "restored";
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_TRUE(FocusBackOnSecondOption()) << Window().FocusState();
    // A restore is no new showing: the window is not set up again over the person's choice.
    EXPECT_EQ(Query(Window().Control(rbFormat2), BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(Run().Today()));
}

TEST_F(PickerFocus, ComesBackToTheOptionWhenTheWindowIsActivatedAgain)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(FocusSecondOption());

    {
        const OtherWindow other;
        ASSERT_NE(other.Handle(), nullptr);
        SetForegroundWindow(other.Handle());
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == other.Handle(); })) << Window().FocusState();
        ASSERT_TRUE(WaitUntil([&] { return Window().Focused() == nullptr; })) << "the picker is inactive: " << Window().FocusState();
        SetForegroundWindow(Window().Handle());
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == Window().Handle(); })) << Window().FocusState();
    }
    ASSERT_NO_FATAL_FAILURE(Window().Settle());
    EXPECT_TRUE(FocusBackOnSecondOption()) << Window().FocusState();
}
