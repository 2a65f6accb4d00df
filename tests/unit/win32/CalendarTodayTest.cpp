#include "calendarview/CalendarView.h"

#include "tests/unit/CalendarTestDays.h"
#include "tests/unit/win32/ProbedCalendarView.h"
#include "ui/PickerDesign.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>

namespace {

using calendar_test::D;


// Before midnight by a number of milliseconds.
TDateTime Before(TDateTime midnight, int milliseconds) { return midnight - milliseconds / MillisecondsPerDay; }

// The control on a clock the test sets; a message-only parent needs no display.
class CalendarTodayTest : public testing::Test {
protected:
    CalendarTodayTest()
    {
        calendar.OnChange = [this] { ++changes; };
        calendar.SetDate(D(2026, 10, 6));
        Send(WM_KEYDOWN, VK_RIGHT, 1);
        changes = 0;
    }

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return SendMessageW(calendar.Handle(), message, wParam, lParam);
    }
    // Runs the thread's messages until done() holds, at most ten seconds,
    // counting the control's timer messages on the way.
    bool RunUntil(const std::function<bool()>& done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (msg.message == WM_TIMER && msg.hwnd == calendar.Handle())
                    ++timerMessages;
                DispatchMessageW(&msg);
            }
        }
        return true;
    }
    // What must not move when today does: the selection, the focus, the view.
    void ExpectSelectionAndFocusKept()
    {
        EXPECT_EQ(Send(CVM_GETSELECTED), Day(D(2026, 10, 6)));
        EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2026, 10, 7)));
        EXPECT_EQ(Send(CVM_GETPERIODSTART), Day(D(2026, 10, 1)));
        EXPECT_EQ(changes, 0);
    }

    TDateTime now = D(2026, 10, 6) + 0.5;
    ProbedCalendarView calendar{HWND_MESSAGE, 100, RECT{8, 8, 354, 377}, PickerDesign::CalendarFonts,
                           [this] { return now; }};
    int changes = 0;
    int timerMessages = 0;
};

}

TEST_F(CalendarTodayTest, FollowsAClockSetAnewAndAResume)
{
    ASSERT_EQ(Send(CVM_GETTODAY), Day(D(2026, 10, 6)));
    struct Case {
        const char* name;
        UINT message;
        WPARAM wParam;
        TDateTime now;
    };
    const Case cases[] = {
        {"clock set on", WM_TIMECHANGE, 0, D(2026, 10, 9) + 0.3},
        {"clock set back", WM_TIMECHANGE, 0, D(2026, 10, 1) + 0.9},
        {"resumed by itself", WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, D(2026, 11, 20) + 0.1},
        {"resumed by the user", WM_POWERBROADCAST, PBT_APMRESUMESUSPEND, D(2026, 12, 31) + 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        now = c.now;
        Send(c.message, c.wParam);
        EXPECT_EQ(Send(CVM_GETTODAY), Day(std::floor(c.now)));
        ExpectSelectionAndFocusKept();
    }

    // Ctrl+Home goes to the new today.
    BYTE keys[256]{};
    GetKeyboardState(keys);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    Send(WM_KEYDOWN, VK_HOME, 1);
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(Send(CVM_GETFOCUSEDDAY), Day(D(2026, 12, 31)));
}

TEST_F(CalendarTodayTest, OtherPowerNewsLeavesTodayAlone)
{
    now = D(2026, 10, 9) + 0.3;
    Send(WM_POWERBROADCAST, PBT_APMPOWERSTATUSCHANGE);
    EXPECT_EQ(Send(CVM_GETTODAY), Day(D(2026, 10, 6)));
}

// The timer is set for the next midnight, and again when it rings early.
TEST_F(CalendarTodayTest, MovesOnAtMidnightByItsTimer)
{
    now = Before(D(2026, 10, 7), 50);
    Send(WM_TIMECHANGE);
    ASSERT_EQ(Send(CVM_GETTODAY), Day(D(2026, 10, 6)));
    // The clock stands still before midnight: each ring finds the same day.
    ASSERT_TRUE(RunUntil([&] { return timerMessages >= 2; }));
    EXPECT_EQ(Send(CVM_GETTODAY), Day(D(2026, 10, 6)));

    now = D(2026, 10, 7) + 0.0001;
    ASSERT_TRUE(RunUntil([&] { return Send(CVM_GETTODAY) == Day(D(2026, 10, 7)); }));
    ExpectSelectionAndFocusKept();
}
