#pragma once

#include <objbase.h>

// Keeps the calling thread in a single-threaded COM apartment while the
// object lives. A thread already in an apartment of the other kind stays
// there, and nothing is undone for it.
class ComApartment {
public:
    ComApartment() noexcept : FJoined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment()
    {
        if (FJoined)
            CoUninitialize();
    }

private:
    bool FJoined;
};
