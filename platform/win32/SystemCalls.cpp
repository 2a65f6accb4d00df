#include "platform/win32/SystemCalls.h"

#include "platform/win32/SystemLibraries.h"

#include <utility>

namespace {

SystemCalls& InForce()
{
    static SystemCalls calls = WindowsCalls();
    return calls;
}

}

void PassPausePoint(PauseStep) noexcept {}

SystemCalls WindowsCalls()
{
    SystemCalls calls{
#define MORVELLA_SYSTEM_CALL_FILL(name, type, system) .name = system,
        MORVELLA_SYSTEM_CALLS(MORVELLA_SYSTEM_CALL_FILL)
#undef MORVELLA_SYSTEM_CALL_FILL
    };
    // Both are loaded with every program of the graphical subsystem.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    LookUpFunction(calls.GetDpiForWindow, user32, "GetDpiForWindow");
    LookUpFunction(calls.AdjustWindowRectExForDpi, user32, "AdjustWindowRectExForDpi");
    LookUpFunction(calls.GetSystemMetricsForDpi, user32, "GetSystemMetricsForDpi");
    LookUpFunction(calls.SetDefaultDllDirectories, kernel32, "SetDefaultDllDirectories");
    // Only the fallback needs shcore: a newer Windows is spared loading it.
    if (!calls.GetDpiForWindow)
        LookUpFunction(calls.GetDpiForMonitor, LoadFromSystem(L"shcore.dll", calls.SetDefaultDllDirectories != nullptr),
                       "GetDpiForMonitor");
    return calls;
}

const SystemCalls& System()
{
    return InForce();
}

SystemCalls ReplaceSystemCalls(const SystemCalls& calls)
{
    return std::exchange(InForce(), calls);
}

HMODULE LoadSystemLibrary(const wchar_t* name) noexcept
{
    return LoadFromSystem(name, System().SetDefaultDllDirectories != nullptr);
}
