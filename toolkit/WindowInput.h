#pragma once

#include <windows.h>

// Whether a window takes input: it and every window it sits in are enabled.
// A modal box disables the top-level window, not its children.
bool TakesInput(HWND window) noexcept;

// Sent by a form to each of its controls once the form was disabled or
// enabled again (a modal box opened or closed), since a child hears no
// WM_ENABLE for the window it sits in: whether it takes input changed.
constexpr UINT TakesInputChangedMessage = WM_APP + 0x100;
