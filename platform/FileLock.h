#pragma once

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
    std::intptr_t FHandle = -1; // the platform's lock object
    bool FHeld = false;
};
