#include "tests/e2e/PickerProcess.h"

#include "tests/e2e/WindowQueries.h"

#include <cstdio>
#include <stdexcept>
#include <string>

PickerProcess::PickerProcess(const std::filesystem::path& exe, const std::filesystem::path& workingDirectory,
                             std::wstring_view arguments, std::optional<WORD> showWindow)
{
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    if (!arguments.empty())
        commandLine.append(L" ").append(arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if (showWindow) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = *showWindow;
    }
    PROCESS_INFORMATION started{};
    const auto create = [&] {
        return CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              workingDirectory.c_str(), &startup, &started);
    };
    // Wine fails a start with ERROR_INTERNAL_ERROR when the new process ended
    // with code 0 before its loader reported the start done (seen once in
    // about 8,000 starts on a loaded machine); the picker ends with 0 only
    // after a pick, long after its start. Such a start is made once more, and
    // said so; any other failure, or a second one, ends the case.
    bool created = create();
    if (!created && GetLastError() == ERROR_INTERNAL_ERROR) {
        std::fprintf(stderr, "The system could not start %ls (error %ld); starting it once more.\n", exe.c_str(),
                     static_cast<long>(ERROR_INTERNAL_ERROR));
        created = create();
    }
    if (!created)
        throw std::runtime_error("CreateProcessW failed with " + std::to_string(GetLastError()));
    const UniqueKernelHandle thread(started.hThread);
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
