#include "tests/support/HeardEvents.h"

#include "tests/support/MessageQueue.h"

#include <algorithm>

HeardEvents::HeardEvents(HWND window, DWORD first, DWORD last) : FWindow(window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    Listening.push_back(this);
    FHook = SetWinEventHook(first, last, nullptr, &HeardEvents::Hook, process, 0, WINEVENT_OUTOFCONTEXT);
}

HeardEvents::~HeardEvents()
{
    if (FHook)
        UnhookWinEvent(FHook);
    std::erase(Listening, this);
}

const std::vector<std::pair<DWORD, LONG>>& HeardEvents::Heard()
{
    RunQueuedMessages();
    return FEvents;
}

std::vector<std::pair<DWORD, LONG>> HeardEvents::Take()
{
    RunQueuedMessages();
    return std::exchange(FEvents, {});
}

std::vector<LONG> HeardEvents::Take(DWORD event)
{
    RunQueuedMessages();
    std::vector<LONG> children;
    for (const auto& [heard, child] : FEvents)
        if (heard == event)
            children.push_back(child);
    std::erase_if(FEvents, [&](const auto& heard) { return heard.first == event; });
    return children;
}

void CALLBACK HeardEvents::Hook(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD)
{
    for (HeardEvents* listener : Listening)
        if (listener->FHook == hook && window == listener->FWindow && object == OBJID_CLIENT)
            listener->FEvents.emplace_back(event, child);
}
