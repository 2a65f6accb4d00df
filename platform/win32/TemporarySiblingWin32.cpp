#include "platform/TemporarySibling.h"

#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <windows.h>

namespace {

std::uint64_t StartOf(HANDLE process)
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

// The NetBIOS name, unique on its network, as every machine sharing a folder sees it.
std::uint64_t ThisMachine()
{
    wchar_t name[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    return MachineId(GetComputerNameW(name, &length) ? Utf8FromWide(std::wstring_view(name, length)) : "");
}

}

TemporaryOwner ThisRun()
{
    static const std::uint64_t machine = ThisMachine();
    return {GetCurrentProcessId(), StartOf(GetCurrentProcess()), machine};
}

bool IsRunning(const TemporaryOwner& owner)
{
    const UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, owner.Process));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process, or not ours to ask about
    DWORD code = 0;
    return StartOf(process.get()) == owner.Started && GetExitCodeProcess(process.get(), &code) && code == STILL_ACTIVE;
}
