#pragma once

#include "platform/win32/UniqueHandle.h"

// A child window of a standard class. Its parent may have destroyed it
// already, together with itself.
struct ChildWindowTraits {
    using Handle = HWND;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept
    {
        if (IsWindow(h))
            DestroyWindow(h);
    }
};
using UniqueChildWindow = UniqueHandle<ChildWindowTraits>;
