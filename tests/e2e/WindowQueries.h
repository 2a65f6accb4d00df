#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

// Reading another process's windows through Win32 only, as assistive tools do.

std::wstring ClassNameOf(HWND window);
std::wstring TextOf(HWND window);

// Sends a message that carries no pointers; nothing when the receiver hangs.
std::optional<LRESULT> Query(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

// The window's rectangle in the client coordinates of its parent.
RECT RectInParent(HWND child);
SIZE ClientSize(HWND window);
POINT CentreOnScreen(HWND window);

// Visible top-level windows of one process with the given class ("" for any).
std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::wstring& className = L"");

// A point of the window's title-bar close button, found by asking the window
// what lies where (WM_NCHITTEST), so the frame's metrics need not be guessed.
std::optional<POINT> CloseButtonPoint(HWND window);
