#include "tests/e2e/PickerFixture.h"

#include "tests/e2e/Waiting.h"

using namespace std::chrono;

void PickerFixture::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(FRun.Install());
}

void PickerFixture::Start(std::wstring_view arguments)
{
    FInput.reset();
    FWindow.reset();
    FBoxes.reset();
    FRun.Start(arguments);
    FBoxes.emplace(FRun.Process());
}

void PickerFixture::Launch(std::wstring_view arguments)
{
    Start(arguments);
    const PickerProcess& process = FRun.Process();
    HWND window = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (window = process.MainWindow()) != nullptr || !process.IsRunning(); }));
    ASSERT_NE(window, nullptr) << "the picker ended without a window, exit code " << process.WaitForExit().value_or(0);
    FWindow.emplace(process, window);
    ASSERT_NE(FWindow->Calendar(), nullptr);
    FInput.emplace(*FWindow);
    ASSERT_NO_FATAL_FAILURE(FWindow->Settle());
}

CalendarDay PickerFixture::DayThisMonth(unsigned n) const
{
    const year_month_day today = FRun.Today();
    const year_month_day wanted = today.year() / today.month() / day{n};
    return DayOf(wanted == today ? year_month_day{sys_days{wanted} + days{1}} : wanted);
}
