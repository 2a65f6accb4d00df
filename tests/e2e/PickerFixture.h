#pragma once

#include "tests/e2e/CalendarDay.h"
#include "calendar/win32/CalendarProbeMessages.h"
#include "tests/e2e/PickerProcess.h"
#include "tests/e2e/TestFolder.h"
#include "ui/PickerDesign.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

inline constexpr std::wstring_view FailurePrefix =
    L"\u30d5\u30a1\u30a4\u30eb\u306e\u4fdd\u5b58\u306b\u5931\u6557\u3057\u307e\u3057\u305f: ";

// The picker's controls by the names its form gives them.
enum ControlId : int {
    CalendarView1 = PickerDesign::Calendar.Id,
    rbDefault = PickerDesign::FormatButtons[0].Id,
    rbFormat2 = PickerDesign::FormatButtons[1].Id,
    rbFormat3 = PickerDesign::FormatButtons[2].Id,
    rbFormat4 = PickerDesign::FormatButtons[3].Id,
    rbFormat5 = PickerDesign::FormatButtons[4].Id,
};

// Each case gets its own copy of the picker in a fresh directory and drives
// it as a person would. Helpers that assert are called through
// ASSERT_NO_FATAL_FAILURE.
// A file the build made, as a path of the platform the driver runs on.
std::filesystem::path BuiltFile(std::string_view built);

class PickerFixture : public testing::Test {
protected:
    void SetUp() override;

    // The case's own directory, which holds the exe's directory and the working directory.
    const std::filesystem::path& Folder() const { return FFolder.Path(); }
    std::filesystem::path ExeDirectory() const { return FFolder.Path() / FExeSubdirectory; }
    std::filesystem::path WorkingDirectory() const { return FFolder.Path() / L"cwd"; }
    std::filesystem::path PickedFile() const { return ExeDirectory() / L"pickeddate.txt"; }
    std::filesystem::path SettingsFile() const { return ExeDirectory() / L"settings.ini"; }

    // Starts the picker and waits until its window is shown and idle.
    void Launch(std::wstring_view arguments = {});
    // Starts the picker and waits for nothing.
    void Start(std::wstring_view arguments = {});
    HWND Control(int id) const { return GetDlgItem(FWindow, id); }
    std::optional<LRESULT> AskCalendar(UINT message, WPARAM wParam = 0) const;

    void ClickDay(CalendarDay day);
    void ClickCalendarPart(CalendarHitPart part);
    // Clicks a radio button and waits until it is checked.
    void Choose(int radioId);
    // Brings the window to the foreground first: keys go to the foreground window.
    void Press(std::initializer_list<WORD> virtualKeys);
    // Types the keys one after another, or the characters, in the foreground.
    void Type(std::initializer_list<WORD> virtualKeys);
    void Type(std::wstring_view text);
    // Turns the wheel over the calendar, with the window in the foreground.
    void Wheel(int delta);
    // The control with the keyboard focus in the picker's thread.
    HWND Focused() const;
    // Where the picker's activation and focus are, and which window is in the
    // foreground, for a failure's message.
    std::string FocusState() const;
    void CloseWithTitleBarButton();
    // Waits until the window has handled everything sent to it before.
    void Settle() const;

    // The exit code once the process has ended; nothing at the deadline.
    std::optional<DWORD> ExitCode() const { return FProcess->WaitForExit(); }
    bool IsRunning() const { return FProcess->IsRunning(); }
    std::vector<HWND> MessageBoxes() const { return FProcess->MessageBoxes(); }
    // Waits until the picker shows a message box and is idle; there must be exactly one.
    void WaitForOneMessageBox(HWND& box) const;
    static std::wstring MessageText(HWND box);
    // Clicks the box's OK button and waits until the box is gone.
    void PressOk(HWND box) const;

    // Everything the run created: entries beside the exe and in its working directory.
    std::vector<std::wstring> CreatedFiles() const;
    // The settings file's lines that are not empty.
    std::vector<std::string> SettingsLines() const;

    // Day n of the shown month, or the next one when day n is today.
    static CalendarDay DayThisMonth(unsigned n);

    // A case may set these in its constructor: where below Folder() the exe
    // lies (created with its parents), and which built exe is copied there:
    // the test build, whose calendar answers the probe of
    // CalendarProbeMessages.h, unless a case asks for the shipped one.
    std::filesystem::path FExeSubdirectory = L"Morvella \u00fc\u65e5\u672c";
    std::string_view FBuiltExe = MORVELLA_TEST_HOOKS_EXE;
    // How the start-up info asks the picker to show; nothing asks nothing.
    std::optional<WORD> FShowWindow;

    HWND FWindow = nullptr;
    HWND FCalendar = nullptr;
    std::chrono::year_month_day FToday;

private:
    void BringToFront() const;

    TestFolder FFolder;
    std::optional<PickerProcess> FProcess;
};
