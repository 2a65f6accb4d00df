// Started where nobody can see it (a scheduled task run whether the user is
// logged on or not, a service): a window station of its own, which has no
// WSF_VISIBLE, as a non-interactive one has none.
#include "platform/win32/UniqueHandle.h"
#include "tests/e2e/PickerRun.h"
#include "tests/e2e/TestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

// A window station with one desktop, "Default"; a desktop is made in the
// station of the process that makes it, so this one visits it meanwhile.
class UnseenStation {
public:
    UnseenStation() : FName(L"MorvellaUnseen" + std::to_wstring(GetCurrentProcessId()))
    {
        FStation.reset(CreateWindowStationW(FName.c_str(), 0, WINSTA_ALL_ACCESS, nullptr));
        if (!FStation)
            return;
        const HWINSTA own = GetProcessWindowStation();
        if (SetProcessWindowStation(FStation.get())) {
            FDesktop.reset(CreateDesktopW(L"Default", nullptr, nullptr, 0, GENERIC_ALL, nullptr));
            SetProcessWindowStation(own);
        }
    }

    bool IsMade() const { return FStation && FDesktop; }
    HDESK Desktop() const { return FDesktop.get(); }
    std::wstring DesktopName() const { return FName + L"\\Default"; }

    std::optional<DWORD> Flags() const
    {
        USEROBJECTFLAGS flags{};
        DWORD needed = 0;
        if (!GetUserObjectInformationW(FStation.get(), UOI_FLAGS, &flags, sizeof flags, &needed))
            return std::nullopt;
        return flags.dwFlags;
    }

private:
    std::wstring FName;
    UniqueHandle<NullHandleTraits<HWINSTA, &CloseWindowStation>> FStation;
    UniqueHandle<NullHandleTraits<HDESK, &CloseDesktop>> FDesktop;
};

// Whether the desktop holds a top-level window of the process.
bool HasWindowOf(HDESK desktop, DWORD process)
{
    struct Search {
        DWORD Process;
        bool Found;
    } search{process, false};
    EnumDesktopWindows(
        desktop,
        [](HWND window, LPARAM param) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            search.Found = search.Found || owner == search.Process;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

} // namespace

TEST(UnseenStation, TheRunEndsAsACloseDoesWithinASecond)
{
    const UnseenStation station;
    ASSERT_TRUE(station.IsMade()) << "error " << GetLastError();
    const std::optional<DWORD> flags = station.Flags();
    ASSERT_TRUE(flags) << "error " << GetLastError();
    ASSERT_FALSE(*flags & WSF_VISIBLE) << "this station is seen; the case needs one that is not";

    const TestFolder folder;
    const std::filesystem::path exe = folder.Path() / L"Morvella.exe";
    ASSERT_TRUE(CopyFileW(BuiltFile(MORVELLA_EXE).c_str(), exe.c_str(), TRUE)) << "error " << GetLastError();

    std::wstring desktop = station.DesktopName();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.lpDesktop = desktop.data();
    std::wstring commandLine = L"\"" + exe.wstring() + L"\"";
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               folder.Path().c_str(), &startup, &started))
        << "error " << GetLastError();
    const UniqueKernelHandle process(started.hProcess);
    const UniqueKernelHandle thread(started.hThread);

    // From the moment its start is done; a run that shows a window there
    // waits for a close that never comes.
    const auto begun = std::chrono::steady_clock::now();
    bool windowShown = false;
    while (WaitForSingleObject(process.get(), 10) == WAIT_TIMEOUT &&
           std::chrono::steady_clock::now() - begun < std::chrono::seconds(1))
        windowShown = windowShown || HasWindowOf(station.Desktop(), started.dwProcessId);
    const bool ended = WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0;
    if (!ended)
        TerminateProcess(process.get(), 1);
    WaitForSingleObject(process.get(), 10000);
    EXPECT_TRUE(ended) << "still running a second after its start";
    EXPECT_FALSE(windowShown);
    DWORD code = 1;
    GetExitCodeProcess(process.get(), &code);
    if (ended) {
        EXPECT_EQ(code, 0u);
    }
    EXPECT_EQ(EntriesOf(folder.Path()), std::vector<std::wstring>{L"Morvella.exe"}) << "nothing is written";
}
