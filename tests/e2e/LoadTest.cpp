#include "tests/e2e/PickerFixture.h"
#include "tests/e2e/Soak.h"
#include "tests/e2e/WindowQueries.h"

#include <array>

using namespace std::chrono;
using Lines = std::vector<std::string>;
using Names = std::vector<std::wstring>;

namespace {

// As many runs as keep the whole end-to-end suite within a few minutes under Wine.
constexpr int RunsInARow = 200;
// Each round is one more chance for the two writers to meet.
constexpr int SimultaneousRounds = 10;

}

class PickerLoad : public PickerFixture {};

TEST_F(PickerLoad, RunsInARowEachReplaceTheDateAndExitWithZero)
{
    const std::string expected = DateText(Run().Today(), "ymd", "/");
    const int runs = SoakRounds(RunsInARow);
    for (int run = 0; run < runs; ++run) {
        SCOPED_TRACE(run);
        // A different length each time, so a run that wrote nothing or too little shows.
        WriteBytes(Run().PickedFile(), std::string(static_cast<size_t>(run % 20), 'x'));
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
        ASSERT_EQ(Run().ExitCode(), 0u);
        ASSERT_EQ(ReadBytes(Run().PickedFile()), expected);
    }
    EXPECT_EQ(Run().SettingsLines(), (Lines{"[FormatConfig]", "SelectedFormat=Default"}));
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}

// Both pickers get their Enter key posted back to back, so their writes of
// both files overlap as closely as two people could make them.
TEST_F(PickerLoad, TwoPickersPickingAtOnceLeaveOneWholeDateAndAValidSettingsFile)
{
    const year_month_day today = Run().Today();
    const year_month_day tomorrow{sys_days{today} + days{1}};
    const std::array expectedDates{DateText(today, "ymd", ""), DateText(tomorrow, "ymd", "-")};
    const Lines other{"[Other]", "Key=Value", "[FormatConfig]"};
    const int rounds = SoakRounds(SimultaneousRounds);
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE(round);
        WriteBytes(Run().SettingsFile(), "[Other]\r\nKey=Value\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n");
        std::filesystem::remove(Run().PickedFile());
        PickerProcess first(Run().ExeDirectory() / L"Morvella.exe", Run().WorkingDirectory(), {});
        PickerProcess second(Run().ExeDirectory() / L"Morvella.exe", Run().WorkingDirectory(), {});
        HWND windows[2] = {};
        ASSERT_TRUE(WaitUntil([&] {
            windows[0] = first.MainWindow();
            windows[1] = second.MainWindow();
            return windows[0] && windows[1];
        }));
        const HWND calendars[2] = {GetDlgItem(windows[0], CalendarView1), GetDlgItem(windows[1], CalendarView1)};
        const HWND secondFormat3 = GetDlgItem(windows[1], rbFormat3);
        ASSERT_TRUE(Query(secondFormat3, BM_CLICK));
        ASSERT_TRUE(WaitUntil([&] { return Query(secondFormat3, BM_GETCHECK) == BST_CHECKED; }));
        ASSERT_TRUE(PostMessageW(calendars[1], WM_KEYDOWN, VK_RIGHT, 1));
        ASSERT_TRUE(WaitUntil([&] { return Query(calendars[1], CVM_GETFOCUSEDDAY) == DayOf(tomorrow); }));
        ASSERT_TRUE(Query(windows[0], WM_NULL) && Query(windows[1], WM_NULL));

        ASSERT_TRUE(PostMessageW(calendars[0], WM_KEYDOWN, VK_RETURN, 1));
        ASSERT_TRUE(PostMessageW(calendars[1], WM_KEYDOWN, VK_RETURN, 1));
        for (const PickerProcess* picker : {&first, &second}) {
            ASSERT_TRUE(WaitUntil([&] { return !picker->IsRunning() || !picker->MessageBoxes().empty(); }));
            for (const HWND box : picker->MessageBoxes())
                ADD_FAILURE() << "message box: " << testing::PrintToString(TextOf(GetDlgItem(box, 0xFFFF)));
            EXPECT_EQ(picker->WaitForExit(milliseconds(0)), 0u);
        }

        const auto picked = ReadBytes(Run().PickedFile());
        EXPECT_TRUE(picked == expectedDates[0] || picked == expectedDates[1]) << picked.value_or("(none)");
        Lines settings = Run().SettingsLines();
        ASSERT_EQ(settings.size(), 4u);
        const std::string stored = settings.back();
        settings.pop_back();
        EXPECT_EQ(settings, other);
        EXPECT_TRUE(stored == "SelectedFormat=Format2" || stored == "SelectedFormat=Format3") << stored;
        EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
    }
}
