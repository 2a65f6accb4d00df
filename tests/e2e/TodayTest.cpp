#include "tests/e2e/EnvironmentOverride.h"
#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/Waiting.h"

#include <cstdio>

using namespace std::chrono;
using Names = std::vector<std::wstring>;

// The test build of the picker reads its clock from a file the case writes,
// so the case can move the time while the picker runs: to past midnight, or
// as a clock set anew or a resume from sleep would find it.
class PickerToday : public PickerFixture {
protected:
    PickerToday() { Run().UseExe(MORVELLA_TEST_HOOKS_EXE); }

    std::filesystem::path ClockFile() const { return Run().Folder() / L"clock.txt"; }
    // The local time on a day, as a fraction of it.
    void SetClock(year_month_day day, double timeOfDay) const
    {
        char text[64] = {};
        std::snprintf(text, sizeof text, "%.9f", static_cast<double>(DayOf(day)) + timeOfDay);
        WriteBytes(ClockFile(), text);
    }
    bool MarksToday(year_month_day day) const
    {
        return WaitUntil([&] { return Window().AskCalendar(CVM_GETTODAY) == DayOf(day); });
    }
};

TEST_F(PickerToday, FollowsTheClockPastMidnightWhenSetAnewAndAfterAResume)
{
    const year_month_day day{year{2026} / October / 6};
    const year_month_day next{year{2026} / October / 7};
    SetClock(day, 1 - 1.0 / 86400); // a second before midnight
    const EnvironmentOverride clock(L"MORVELLA_TEST_CLOCK", ClockFile().c_str());
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_EQ(Window().AskCalendar(CVM_GETTODAY), DayOf(day));
    ASSERT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(day)) << "the window opens on the clock's today";
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RIGHT}));
    ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETFOCUSEDDAY) == DayOf(next); }));

    SetClock(next, 0.5 / 86400);
    EXPECT_TRUE(MarksToday(next)) << "at midnight";

    // Only the window hears of these; it passes them on to the calendar.
    const year_month_day christmas{year{2026} / December / 25};
    SetClock(christmas, 0.5);
    ASSERT_TRUE(PostMessageW(Window().Handle(), WM_TIMECHANGE, 0, 0));
    EXPECT_TRUE(MarksToday(christmas)) << "clock set anew";

    const year_month_day resumed{year{2027} / January / 2};
    SetClock(resumed, 0.3);
    ASSERT_TRUE(PostMessageW(Window().Handle(), WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0));
    EXPECT_TRUE(MarksToday(resumed)) << "after a resume";

    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(day)) << "the selection stays";
    EXPECT_EQ(Window().AskCalendar(CVM_GETFOCUSEDDAY), DayOf(next)) << "the focus stays";
    EXPECT_EQ(Run().CreatedFiles(), Names{});

    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_CONTROL, VK_HOME}));
    ASSERT_TRUE(WaitUntil([&] { return Window().AskCalendar(CVM_GETFOCUSEDDAY) == DayOf(resumed); }));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(resumed, "ymd", "/"));
}

// The clock's entry gives the test build another day: the window opens on
// it, and a pick writes it.
TEST_F(PickerToday, PicksOnTheDayTheClockEntryGives)
{
    const year_month_day day{year{2031} / February / 28};
    const EnvironmentOverride calls(L"MORVELLA_TEST_CALLS", L"GetLocalTime:always=2031-02-28");
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(Window().AskCalendar(CVM_GETTODAY), DayOf(day));
    EXPECT_EQ(Window().AskCalendar(CVM_GETSELECTED), DayOf(day));
    ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
    EXPECT_EQ(Run().ExitCode(), 0u);
    EXPECT_EQ(ReadBytes(Run().PickedFile()), "2031/02/28");
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}
