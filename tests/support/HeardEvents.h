#pragma once

#include <windows.h>

#include <utility>
#include <vector>

// The WinEvents that one window's client object raises (for itself or a
// child, by child id), as a screen reader hears them: out of context, through
// this thread's message queue, so they arrive as the thread runs its messages.
// The window may belong to this process or another.
class HeardEvents {
public:
    explicit HeardEvents(HWND window, DWORD first = EVENT_OBJECT_REORDER, DWORD last = EVENT_OBJECT_NAMECHANGE);
    ~HeardEvents();
    HeardEvents(const HeardEvents&) = delete;
    HeardEvents& operator=(const HeardEvents&) = delete;

    bool Hooked() const { return FHook != nullptr; }
    // Everything heard and not yet taken, once the queue has run.
    const std::vector<std::pair<DWORD, LONG>>& Heard();
    // What was heard since the last call, once the queue has run.
    std::vector<std::pair<DWORD, LONG>> Take();
    // The children one event was heard for since the last call; the others stay.
    std::vector<LONG> Take(DWORD event);

private:
    static void CALLBACK Hook(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD);

    // The hook's callback carries no context of its own but the hook.
    static inline std::vector<HeardEvents*> Listening;
    HWND FWindow;
    HWINEVENTHOOK FHook = nullptr;
    std::vector<std::pair<DWORD, LONG>> FEvents;
};
