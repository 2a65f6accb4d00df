#pragma once

#include <windows.h>

#include <chrono>

// Long enough for a cold Wine process to show its window, short enough that
// a hang fails the case instead of the whole run.
inline constexpr std::chrono::milliseconds DefaultTimeout{20000};

// Polls until the condition holds; false when it still does not at the deadline.
template <typename Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout = DefaultTimeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return condition();
        Sleep(10);
    }
    return true;
}
