#pragma once

#include <windows.h>

// Runs the messages this thread has queued, and with them what waits there:
// the WinEvent hooks, the actions a control posted to itself.
inline void RunQueuedMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}
