#include "platform/TemporarySibling.h"

#include "platform/win32/SystemCalls.h"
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

}

// The NetBIOS name is cut to fifteen characters and kept by a cloned machine;
// the host name with its domain is the one a network keeps apart. The
// physical one: on a cluster's node the plain one may be the cluster's, which
// every node shares.
std::string ThisMachineName()
{
    std::wstring name(64, L'\0');
    for (;;) {
        DWORD length = static_cast<DWORD>(name.size());
        if (System().GetComputerNameEx(ComputerNamePhysicalDnsFullyQualified, name.data(), &length)) {
            name.resize(length);
            return Utf8FromWide(name);
        }
        if (GetLastError() != ERROR_MORE_DATA || length <= name.size())
            return "";
        name.resize(length);
    }
}

TemporaryOwner ThisRun()
{
    static const std::uint64_t machine = MachineId(ThisMachineName());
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
