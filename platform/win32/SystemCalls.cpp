#include "platform/win32/SystemCalls.h"

#include "platform/win32/SystemLibraries.h"

#include <delayimp.h>

#include <iterator>
#include <utility>

namespace {

// The system's own functions, the newer ones as this Windows has them.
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

SystemCalls& InForce()
{
    static SystemCalls calls = WindowsCalls();
    return calls;
}

// The delay-load helper asks here before it loads a DLL by its bare name,
// which a Windows 7 without SetDefaultDllDirectories looks for beside the exe
// first; what this returns is the DLL it uses. A DLL the system folder lacks
// is left to the helper.
FARPROC WINAPI LoadDelayedFromSystem(unsigned notification, PDelayLoadInfo info) noexcept
{
    if (notification != dliNotePreLoadLibrary || !info || !info->szDll)
        return nullptr;
    // A DLL's name in the import table is ASCII.
    wchar_t name[MAX_PATH] = {};
    for (size_t i = 0; info->szDll[i]; ++i) {
        if (i + 1 == std::size(name) || static_cast<unsigned char>(info->szDll[i]) > 0x7F)
            return nullptr;
        name[i] = static_cast<wchar_t>(info->szDll[i]);
    }
    return reinterpret_cast<FARPROC>(LoadSystemLibrary(name));
}

}

void PassPausePoint(PauseStep) noexcept {}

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

// The helper's hook (C linkage, as delayimp.h declares it), in the one file
// that every program of the table links, beside the delay-load imports that
// the table holds.
PfnDliHook __pfnDliNotifyHook2 = LoadDelayedFromSystem;
