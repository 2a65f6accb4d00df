// The benchmark's memory figure on Windows, where bench/run.sh (X11 and Wine)
// does not run: starts the picker, its controls alone and the bare window in
// interleaved rounds, and once each window shows and a person's moment of
// reading has passed, reads the process's private working set: the pages of
// its working set that QueryWorkingSet marks as not shareable, the figure
// Task Manager shows as "Memory (private working set)". Then closes the
// window as a user would, with no pick. Prints Markdown.
//
// Usage: MorvellaShownMemory --picker EXE --controls-alone EXE --baseline EXE [--rounds N]
//
// Wine reports no working set of another process (QueryWorkingSet fails
// there); under Wine the benchmark reads RssAnon from Linux instead.
#include "bench/timer/Statistics.h"
#include "platform/win32/UniqueHandle.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr DWORD startTimeoutMs = 60'000;
constexpr DWORD exitTimeoutMs = 30'000;
constexpr DWORD settleMs = 300;

[[noreturn]] void FailWithLastError(const std::string& call)
{
    const DWORD error = GetLastError();
    throw std::runtime_error(call + " failed with error " + std::to_string(error));
}

// A started program, ended by force if a run is abandoned half-way.
struct Started {
    Started(HANDLE process, DWORD id) noexcept : Process(process), Id(id) {}
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;
    ~Started()
    {
        if (WaitForSingleObject(Process.get(), 0) == WAIT_TIMEOUT)
            TerminateProcess(Process.get(), 1);
    }

    UniqueKernelHandle Process;
    DWORD Id;
};

// In the program's own folder, as a user starts it.
Started Start(const std::wstring& exe)
{
    const std::size_t slash = exe.find_last_of(L"\\/");
    const std::wstring folder = slash == std::wstring::npos ? std::wstring() : exe.substr(0, slash);
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &started))
        FailWithLastError("CreateProcessW");
    CloseHandle(started.hThread);
    return {started.hProcess, started.dwProcessId};
}

struct Search {
    DWORD Process;
    HWND Found;
};

HWND ShownWindow(DWORD process)
{
    Search search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(parameter);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search.Process || !IsWindowVisible(window) || GetWindow(window, GW_OWNER))
                return TRUE;
            search.Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

HWND AwaitShownWindow(const Started& program)
{
    const ULONGLONG deadline = GetTickCount64() + startTimeoutMs;
    while (GetTickCount64() < deadline) {
        if (WaitForSingleObject(program.Process.get(), 0) == WAIT_OBJECT_0)
            throw std::runtime_error("the program ended before its window showed");
        if (const HWND window = ShownWindow(program.Id)) {
            // Idle once the first paint is through and nothing waits in its queue.
            WaitForInputIdle(program.Process.get(), startTimeoutMs);
            return window;
        }
        Sleep(5);
    }
    throw std::runtime_error("no window showed");
}

// The buffer grows until the whole working set fits; it may grow meanwhile.
long PrivateWorkingSetKiB(HANDLE process)
{
    std::vector<ULONG_PTR> buffer(4096);
    for (;;) {
        if (QueryWorkingSet(process, buffer.data(), static_cast<DWORD>(buffer.size() * sizeof buffer[0])))
            break;
        if (GetLastError() != ERROR_BAD_LENGTH)
            FailWithLastError("QueryWorkingSet");
        buffer.resize(buffer.front() + buffer.front() / 8 + 2);
    }
    const auto* info = reinterpret_cast<const PSAPI_WORKING_SET_INFORMATION*>(buffer.data());
    const ULONG_PTR entries = std::min<ULONG_PTR>(info->NumberOfEntries, buffer.size() - 1);
    long privatePages = 0;
    for (ULONG_PTR i = 0; i < entries; ++i)
        if (!info->WorkingSetInfo[i].Shared)
            ++privatePages;
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    return privatePages * static_cast<long>(system.dwPageSize / 1024);
}

long MeasureOneRun(const std::wstring& exe)
{
    const Started program = Start(exe);
    const HWND window = AwaitShownWindow(program);
    Sleep(settleMs);
    const long privateKiB = PrivateWorkingSetKiB(program.Process.get());
    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(program.Process.get(), exitTimeoutMs) != WAIT_OBJECT_0)
        throw std::runtime_error("the program did not end after its window was closed");
    return privateKiB;
}

std::string Spread(const std::vector<double>& values, const char* format)
{
    const auto [low, high] = std::ranges::minmax(values);
    char text[96];
    std::snprintf(text, sizeof text, format, Median(values), low, high);
    return text;
}

struct Program {
    const wchar_t* Option;
    const char* Name;
    std::wstring Exe;
    std::vector<double> KiB;
};

} // namespace

int wmain(int argc, wchar_t** argv)
{
    try {
        Program programs[] = {{L"--baseline", "bare window", {}, {}},
                              {L"--controls-alone", "controls alone", {}, {}},
                              {L"--picker", "Morvella", {}, {}}};
        int rounds = 15;
        for (int i = 1; i + 1 < argc; i += 2) {
            const auto named = std::ranges::find_if(programs, [&](const Program& p) { return !std::wcscmp(argv[i], p.Option); });
            if (named != std::end(programs))
                named->Exe = argv[i + 1];
            else if (!std::wcscmp(argv[i], L"--rounds"))
                rounds = std::max(1, _wtoi(argv[i + 1]));
            else
                throw std::runtime_error("unknown argument");
        }
        if (argc % 2 == 0 || std::ranges::any_of(programs, [](const Program& p) { return p.Exe.empty(); }))
            throw std::runtime_error(
                "usage: MorvellaShownMemory --picker EXE --controls-alone EXE --baseline EXE [--rounds N]");

        for (int round = 0; round < rounds; ++round)
            for (std::size_t k = 0; k < std::size(programs); ++k) {
                Program& program = programs[(static_cast<std::size_t>(round) + k) % std::size(programs)];
                program.KiB.push_back(static_cast<double>(MeasureOneRun(program.Exe)));
                std::fprintf(stderr, "%s: private working set %.0f KiB\n", program.Name, program.KiB.back());
            }

        const Comparison picker = Compare(programs[2].KiB, programs[1].KiB);
        std::printf("Private working set once the window shows (KiB), medians with (minimum–maximum) of %d rounds\n\n"
                    "| Bare window | Controls alone | Morvella | Ratio | Target | Met |\n|---|---|---|---|---|---|\n"
                    "| %s | %s | %s | %s | ≤ 1.10 × | %s |\n",
                    rounds, Spread(programs[0].KiB, "%.0f (%.0f–%.0f)").c_str(),
                    Spread(programs[1].KiB, "%.0f (%.0f–%.0f)").c_str(), Spread(picker.Mine, "%.0f (%.0f–%.0f)").c_str(),
                    Spread(picker.Ratios, "%.2f (%.2f–%.2f)").c_str(), Median(picker.Ratios) <= 1.10 ? "yes" : "no");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "MorvellaShownMemory: %s\n", error.what());
        return 1;
    }
    return 0;
}
