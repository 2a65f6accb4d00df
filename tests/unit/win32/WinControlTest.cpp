#include "toolkit/WinControl.h"

#include "platform/Exceptions.h"
#include "toolkit/Form.h"
#include "toolkit/RadioButton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

constexpr UINT ThrowOurs = WM_APP;
constexpr UINT ThrowOther = WM_APP + 1;
constexpr UINT Answer = WM_APP + 2;

// Message-only, so it needs no display.
class ThrowingWindow : public TWinControl {
public:
    ThrowingWindow()
    {
        CreateHandle(L"MorvellaThrowingWindow", WNDCLASSEXW{}, 0, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
    }

protected:
    bool HandleMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override
    {
        if (message == ThrowOurs)
            throw Exception("from a handler");
        if (message == ThrowOther)
            throw std::runtime_error("from elsewhere");
        if (message == Answer) {
            result = 42;
            return true;
        }
        return false;
    }
};

std::string reported;

void RecordError() noexcept
{
    try {
        throw;
    } catch (const Exception& error) {
        reported = "Exception: " + error.Message;
    } catch (...) {
        reported = "other";
    }
}

// The handler the application handed down, put back after each case.
class HandedDownHandler : public testing::Test {
protected:
    void SetUp() override
    {
        reported.clear();
        FPrevious = SetCallbackErrorHandler(&RecordError);
    }
    void TearDown() override { SetCallbackErrorHandler(FPrevious); }

private:
    TCallbackErrorHandler FPrevious = nullptr;
};

} // namespace

TEST_F(HandedDownHandler, ReceivesWhatEscapesAWindowProcedureAndTheWindowGoesOn)
{
    ThrowingWindow window;
    const std::pair<UINT, std::string> cases[] = {
        {ThrowOurs, "Exception: from a handler"},
        {ThrowOther, "other"},
    };
    for (const auto& [message, expected] : cases) {
        reported.clear();
        EXPECT_EQ(SendMessageW(window.Handle(), message, 0, 0), 0);
        EXPECT_EQ(reported, expected) << message;
        EXPECT_EQ(SendMessageW(window.Handle(), Answer, 0, 0), 42) << "after " << message;
    }
}

// A form closed for good destroys its window, and its controls' windows with
// it: no object goes on holding a handle that a new window may get.
TEST(WindowTeardown, ControlsForgetTheWindowsTheirParentTookAlong)
{
    TForm form("MorvellaTeardownForm", "Morvella", 200, 100, 15);
    TRadioButton button(form.Handle(), 1, RECT{8, 8, 100, 30}, "yyyy/mm/dd", true);
    ASSERT_NE(button.Handle(), nullptr);
    SendMessageW(form.Handle(), WM_CLOSE, 0, 0);
    EXPECT_EQ(form.Handle(), nullptr);
    EXPECT_EQ(button.Handle(), nullptr);
}
