#include "toolkit/NewerWindows.h"

#include "toolkit/GdiScope.h"

#include <delayimp.h>

#include <string>

namespace {

// LOAD_LIBRARY_SEARCH_SYSTEM32 is understood wherever SetDefaultDllDirectories
// exists; elsewhere only a full path keeps the search away from other folders,
// and the altered search path looks for the DLL's own imports beside it, in
// the system folder, rather than beside the exe.
HMODULE LoadFromSystem(const wchar_t* name, bool searchFlagsKnown) noexcept
{
    if (searchFlagsKnown)
        return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    try {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
            if (length == 0)
                return nullptr;
            if (length < path.size()) {
                path.resize(length);
                break;
            }
            path.resize(length);
        }
        return LoadLibraryExW((path + L"\\" + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    } catch (...) {
        return nullptr;
    }
}

NewerWindowsFunctions LookUpAll() noexcept
{
    NewerWindowsFunctions found{};
    // Both are loaded with every program of the graphical subsystem.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    const HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    LookUpFunction(found.GetDpiForWindow, user32, "GetDpiForWindow");
    LookUpFunction(found.AdjustWindowRectExForDpi, user32, "AdjustWindowRectExForDpi");
    LookUpFunction(found.GetSystemMetricsForDpi, user32, "GetSystemMetricsForDpi");
    LookUpFunction(found.SetDefaultDllDirectories, kernel32, "SetDefaultDllDirectories");
    // Only the fallback needs shcore: a newer Windows is spared loading it.
    if (!found.GetDpiForWindow)
        LookUpFunction(found.GetDpiForMonitor,
                       LoadFromSystem(L"shcore.dll", found.SetDefaultDllDirectories != nullptr), "GetDpiForMonitor");
    return found;
}

}

NewerWindowsFunctions& NewerWindows()
{
    static NewerWindowsFunctions functions = LookUpAll();
    return functions;
}

UINT SystemDpi() noexcept
{
    try {
        const ScreenDc screen;
        if (const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSY); dpi > 0)
            return static_cast<UINT>(dpi);
    } catch (...) {
    }
    return USER_DEFAULT_SCREEN_DPI;
}

UINT WindowDpi(HWND window) noexcept
{
    const NewerWindowsFunctions& functions = NewerWindows();
    if (functions.GetDpiForWindow)
        return functions.GetDpiForWindow(window);
    UINT x = 0, y = 0;
    if (functions.GetDpiForMonitor &&
        SUCCEEDED(functions.GetDpiForMonitor(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), 0, &x, &y)) && y)
        return y;
    return SystemDpi();
}

bool AdjustWindowRectToDpi(RECT& client, DWORD style, DWORD exStyle, UINT dpi) noexcept
{
    if (const auto adjust = NewerWindows().AdjustWindowRectExForDpi)
        return adjust(&client, style, FALSE, exStyle, dpi);
    RECT frame{};
    if (!AdjustWindowRectEx(&frame, style, FALSE, exStyle))
        return false;
    const int from = static_cast<int>(SystemDpi());
    const int to = static_cast<int>(dpi);
    client.left += MulDiv(frame.left, to, from);
    client.top += MulDiv(frame.top, to, from);
    client.right += MulDiv(frame.right, to, from);
    client.bottom += MulDiv(frame.bottom, to, from);
    return true;
}

int SystemMetricAtDpi(int index, UINT dpi) noexcept
{
    if (const auto metric = NewerWindows().GetSystemMetricsForDpi)
        return metric(index, dpi);
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

void LoadLibrariesFromSystemOnly(std::span<const wchar_t* const> loadedLater) noexcept
{
    if (const auto restrict = NewerWindows().SetDefaultDllDirectories) {
        restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
        return;
    }
    SetDllDirectoryW(L""); // takes at least the working directory out of the search
    for (const wchar_t* name : loadedLater)
        LoadFromSystem(name, false);
}

HMODULE LoadSystemLibrary(const wchar_t* name) noexcept
{
    return LoadFromSystem(name, NewerWindows().SetDefaultDllDirectories != nullptr);
}

namespace {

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

// The helper's hook (C linkage, as delayimp.h declares it), which every
// program linked with this layer gets.
PfnDliHook __pfnDliNotifyHook2 = LoadDelayedFromSystem;
