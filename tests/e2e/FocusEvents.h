#pragma once

#include <windows.h>

#include <vector>

// The windows of one process that received the keyboard focus while the
// object lived, from the system's focus events (out of context, through this
// thread's message queue). Unlike a look at where the focus is now, an event
// cannot be missed when something else takes the focus away a moment later.
class FocusEvents {
public:
    explicit FocusEvents(HWND windowOfProcess);
    ~FocusEvents();
    FocusEvents(const FocusEvents&) = delete;
    FocusEvents& operator=(const FocusEvents&) = delete;

    // Runs this thread's messages until window received the focus.
    bool WaitForFocusOn(HWND window);

private:
    static void CALLBACK Hook(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);

    // The hook's callback carries no context of its own.
    static inline FocusEvents* Current = nullptr;
    HWINEVENTHOOK FHook = nullptr;
    std::vector<HWND> FFocused;
};
