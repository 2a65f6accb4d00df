#pragma once

#include "platform/UniqueHandle.h"

#include <cstdint>
#include <string>

// Keeps the read-modify-replace of one file by several processes apart: the
// lock belongs to the file, whatever spelling of its path each process uses.
// Waiting is bounded (FileLockWaitMs); past that, or when there is no lock
// to be had, the caller goes on without it, which can cost the race for the
// last word but never a whole file, since each write replaces it whole.
inline constexpr unsigned FileLockWaitMs = 500;

class FileLock {
public:
    explicit FileLock(const std::string& path) noexcept;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const noexcept { return FHeld; }

private:
    // The platform's lock object (a mutex, a locked descriptor), owned as
    // every handle is; closing it is the platform's.
    struct LockObjectTraits {
        using Handle = std::intptr_t;
        static Handle Invalid() noexcept { return -1; }
        static void Close(Handle handle) noexcept;
    };
    UniqueHandle<LockObjectTraits> FHandle;
    bool FHeld = false;
};
