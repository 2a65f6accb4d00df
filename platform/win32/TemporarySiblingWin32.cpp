#include "platform/TemporarySibling.h"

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

}

TemporaryOwner ThisRun()
{
    return {GetCurrentProcessId(), StartOf(GetCurrentProcess())};
}

bool IsRunning(const TemporaryOwner& owner)
{
    const UniqueKernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, owner.Process));
    if (!process)
        return GetLastError() != ERROR_INVALID_PARAMETER; // no such process, or not ours to ask about
    DWORD code = 0;
    return StartOf(process.get()) == owner.Started && GetExitCodeProcess(process.get(), &code) && code == STILL_ACTIVE;
}
