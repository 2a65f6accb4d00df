#include "toolkit/NewerWindows.h"

#include "platform/win32/SystemCalls.h"
#include "platform/win32/SystemLibraries.h"
#include "toolkit/GdiScope.h"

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
    const SystemCalls& functions = System();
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
    if (const auto adjust = System().AdjustWindowRectExForDpi)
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
    if (const auto metric = System().GetSystemMetricsForDpi)
        return metric(index, dpi);
    return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

void LoadLibrariesFromSystemOnly(std::span<const wchar_t* const> loadedLater) noexcept
{
    if (const auto restrict = System().SetDefaultDllDirectories) {
        restrict(LOAD_LIBRARY_SEARCH_SYSTEM32);
        return;
    }
    SetDllDirectoryW(L""); // takes at least the working directory out of the search
    for (const wchar_t* name : loadedLater)
        LoadFromSystem(name, false);
}
