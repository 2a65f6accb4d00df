#include "tests/e2e/FocusEvents.h"

#include "tests/e2e/Waiting.h"

#include <algorithm>

FocusEvents::FocusEvents(HWND windowOfProcess)
{
    DWORD process = 0;
    GetWindowThreadProcessId(windowOfProcess, &process);
    Current = this;
    FHook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &FocusEvents::Hook, process, 0,
                            WINEVENT_OUTOFCONTEXT);
}

FocusEvents::~FocusEvents()
{
    if (FHook)
        UnhookWinEvent(FHook);
    Current = nullptr;
}

bool FocusEvents::WaitForFocusOn(HWND window)
{
    return FHook && WaitUntil([&] {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&msg);
        return std::ranges::find(FFocused, window) != FFocused.end();
    });
}

void CALLBACK FocusEvents::Hook(HWINEVENTHOOK, DWORD, HWND window, LONG, LONG, DWORD, DWORD)
{
    if (Current)
        Current->FFocused.push_back(window);
}
