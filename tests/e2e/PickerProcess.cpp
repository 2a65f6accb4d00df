#include "tests/e2e/PickerProcess.h"

#include "tests/e2e/WindowQueries.h"

#include <stdexcept>
#include <string>

PickerProcess::PickerProcess(const std::filesystem::path& exe, const std::filesystem::path& workingDirectory,
                             std::wstring_view arguments)
{
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    if (!arguments.empty())
        commandLine.append(L" ").append(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingDirectory.c_str(), &startup, &started))
        throw std::runtime_error("CreateProcessW failed with " + std::to_string(GetLastError()));
    CloseHandle(started.hThread);
    FProcess.reset(started.hProcess);
    FId = started.dwProcessId;
}

PickerProcess::~PickerProcess()
{
    if (IsRunning()) {
        TerminateProcess(FProcess.get(), 1);
        WaitForSingleObject(FProcess.get(), 10000);
    }
}

bool PickerProcess::IsRunning() const
{
    return WaitForSingleObject(FProcess.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> PickerProcess::WaitForExit(std::chrono::milliseconds timeout) const
{
    if (WaitForSingleObject(FProcess.get(), static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0)
        return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(FProcess.get(), &code);
    return code;
}

HWND PickerProcess::MainWindow() const
{
    for (HWND window : TopLevelWindowsOf(FId, L"TForm1"))
        if (TextOf(window) == L"Morvella")
            return window;
    return nullptr;
}

std::vector<HWND> PickerProcess::MessageBoxes() const
{
    return TopLevelWindowsOf(FId, L"#32770");
}
