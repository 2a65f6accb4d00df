#pragma once

#include <windows.h>

#include <span>

// The functions of Windows releases after 7 SP1 that the program uses are
// looked up at run time, into the table of the system's calls: a program
// that imports them does not even load on an older Windows. Each one that is
// missing has its fallback below.

// The window's DPI: its own (per-monitor v2), else its monitor's (per-monitor
// v1), else the system's.
UINT WindowDpi(HWND window) noexcept;

// The system's DPI, which the system metrics and frames of an older Windows
// are measured at.
UINT SystemDpi() noexcept;

// The window rectangle around client for the style at dpi; an older Windows
// computes the frame at the system's DPI, which is scaled to dpi.
bool AdjustWindowRectToDpi(RECT& client, DWORD style, DWORD exStyle, UINT dpi) noexcept;

// A system metric at dpi; an older Windows gives it at the system's DPI,
// which is scaled to dpi.
int SystemMetricAtDpi(int index, UINT dpi) noexcept;

// From here on, DLLs that load at run time come from the system directory
// only, never from beside the exe or the working directory. Without
// SetDefaultDllDirectories (Windows 7 without KB2533623) the search still
// begins beside the exe: there the DLLs the program loads later (loadedLater,
// the delay-loaded ones) are loaded now by their system path, so whatever
// asks for one by its bare name afterwards (the delay-load helper, a DLL a
// screen reader puts into the process) gets that one. Whatever the program
// loads itself goes through LoadSystemLibrary (platform/win32/SystemCalls.h),
// the delay-load helper's hook (which the platform layer defines) included.
void LoadLibrariesFromSystemOnly(std::span<const wchar_t* const> loadedLater = {}) noexcept;
