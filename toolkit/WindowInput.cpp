#include "toolkit/WindowInput.h"

bool TakesInput(HWND window) noexcept
{
    for (HWND at = window; at; at = (GetWindowLongW(at, GWL_STYLE) & WS_CHILD) ? GetParent(at) : nullptr)
        if (!IsWindowEnabled(at))
            return false;
    return window != nullptr;
}
