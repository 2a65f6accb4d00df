#pragma once

#include "platform/win32/UniqueHandle.h"
#include "tests/e2e/Waiting.h"

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// One run of the picker executable. A run still going when the object ends is
// terminated, so that its directory can be removed.
class PickerProcess {
public:
    // showWindow, when given, is what the start-up info asks for (STARTF_USESHOWWINDOW).
    PickerProcess(const std::filesystem::path& exe, const std::filesystem::path& workingDirectory,
                  std::wstring_view arguments, std::optional<WORD> showWindow = std::nullopt);
    ~PickerProcess();
    PickerProcess(const PickerProcess&) = delete;
    PickerProcess& operator=(const PickerProcess&) = delete;

    DWORD Id() const { return FId; }
    bool IsRunning() const;
    // The exit code, or nothing when the process still runs at the deadline.
    std::optional<DWORD> WaitForExit(std::chrono::milliseconds timeout = DefaultTimeout) const;

    // The visible main window (class "TForm1", caption "Morvella"), or null.
    HWND MainWindow() const;
    // Visible dialog-class windows (message boxes) of the process.
    std::vector<HWND> MessageBoxes() const;

private:
    UniqueKernelHandle FProcess;
    DWORD FId = 0;
};
