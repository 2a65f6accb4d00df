#pragma once

#include "platform/UniqueHandle.h"

#include <windows.h>

// The owner of a window of our own. A window can also go with its parent:
// whoever hears its WM_NCDESTROY releases the owner, so that it never names a
// window that is gone.
using UniqueWindow = UniqueHandle<NullHandleTraits<HWND, &DestroyWindow>>;
