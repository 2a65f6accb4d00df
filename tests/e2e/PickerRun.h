#pragma once

#include "tests/e2e/PickerProcess.h"
#include "tests/e2e/TestFolder.h"
#include "tests/support/BuiltFile.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One case's picker: a copy of a built exe in a folder of the case's own, and
// its run there. What is copied, where, and how it is asked to show are set
// before Install, in the case's constructor.
class PickerRun {
public:
    PickerRun() = default;
    PickerRun(const PickerRun&) = delete;
    PickerRun& operator=(const PickerRun&) = delete;

    // The test build, whose calendar answers the probe of
    // CalendarProbeMessages.h, unless a case asks for the shipped one.
    void UseExe(std::string_view built) { FBuiltExe = built; }
    // Where below Folder() the exe lies (created with its parents).
    void PlaceExeIn(std::filesystem::path subdirectory) { FExeSubdirectory = std::move(subdirectory); }
    // What the start-up info asks the window to do (STARTF_USESHOWWINDOW).
    void ShowAs(WORD showWindow) { FShowWindow = showWindow; }

    // Makes the directories and copies the exe; reads today.
    void Install();
    // Starts the picker anew; a run still going is ended first.
    void Start(std::wstring_view arguments = {});

    // The case's own directory, which holds the exe's directory and the working directory.
    const std::filesystem::path& Folder() const { return FFolder.Path(); }
    std::filesystem::path ExeDirectory() const { return Folder() / FExeSubdirectory; }
    std::filesystem::path WorkingDirectory() const { return Folder() / L"cwd"; }
    std::filesystem::path PickedFile() const { return ExeDirectory() / L"pickeddate.txt"; }
    std::filesystem::path SettingsFile() const { return ExeDirectory() / L"settings.ini"; }
    // The local date when the case was set up: the day its pickers open on.
    std::chrono::year_month_day Today() const { return FToday; }

    // The run Start made; ends the case when there is none.
    const PickerProcess& Process() const { return FProcess.value(); }
    // The exit code once the process has ended; nothing at the deadline.
    std::optional<DWORD> ExitCode() const { return Process().WaitForExit(); }
    bool IsRunning() const { return Process().IsRunning(); }

    // Everything the run created: entries beside the exe and in its working directory.
    std::vector<std::wstring> CreatedFiles() const;
    // The settings file's lines that are not empty.
    std::vector<std::string> SettingsLines() const;

private:
    std::filesystem::path FExeSubdirectory = L"Morvella \u00fc\u65e5\u672c";
    std::string_view FBuiltExe = MORVELLA_TEST_HOOKS_EXE;
    std::optional<WORD> FShowWindow;
    TestFolder FFolder;
    std::chrono::year_month_day FToday;
    std::optional<PickerProcess> FProcess;
};
