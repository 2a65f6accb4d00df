#pragma once

#include <windows.h>

// Whether a window takes input: it and every window it sits in are enabled.
// A modal box disables the top-level window, not its children.
bool TakesInput(HWND window) noexcept;
