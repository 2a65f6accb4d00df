#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// A scratch folder per run, so every start sees a fresh copy and no old file.
class ScratchCopy {
public:
    explicit ScratchCopy(const std::filesystem::path& exe);
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    ~ScratchCopy();

    const std::filesystem::path& Folder() const { return FFolder; }
    const std::filesystem::path& Exe() const { return FExe; }

private:
    std::filesystem::path FFolder;
    std::filesystem::path FExe;
};

// A copy started under Wine in its own folder, with no streams; killed if a
// run is abandoned half-way.
class Child {
public:
    Child(const std::filesystem::path& wine, const ScratchCopy& copy);
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    pid_t Pid() const { return FPid; }

    // Waits up to the given time for the end; true when it has ended.
    bool WaitFor(std::chrono::milliseconds timeout);

    struct Ending {
        int ExitCode;
        long PeakKiB;
    };
    // Reaps the ended process.
    Ending Reap();

private:
    pid_t FPid = 0;
    int FPidfd = -1;
};

// The Wine process that runs the program: the child itself, as the wine
// script and loader exec in place; searched for in case a Wine version starts
// the program elsewhere.
pid_t FindProgramProcess(pid_t child, const std::string& exePath);

// VmHWM of a live process in KiB, or nothing once it has gone.
std::optional<long> ResidentPeakKiB(pid_t pid);

// RssAnon of a live process in KiB, or nothing once it has gone: its private
// memory, what it costs the system beyond the pages it shares with others
// (the DLLs' files, Wine's libraries).
std::optional<long> PrivateResidentKiB(pid_t pid);
