#include "bench/timer/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailWithErrno(const std::string& call)
{
    throw std::runtime_error(call + ": " + std::strerror(errno));
}

std::string ReadWhole(const fs::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

ScratchCopy::ScratchCopy(const fs::path& exe)
{
    std::string pattern = (fs::temp_directory_path() / "morvella-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        FailWithErrno("mkdtemp");
    FFolder = pattern;
    FExe = FFolder / exe.filename();
    fs::copy_file(exe, FExe);
}

ScratchCopy::~ScratchCopy()
{
    std::error_code ignored;
    fs::remove_all(FFolder, ignored);
}

Child::Child(const fs::path& wine, const ScratchCopy& copy)
{
    FPid = fork();
    if (FPid < 0)
        FailWithErrno("fork");
    if (FPid == 0) {
        const int null = open("/dev/null", O_RDWR);
        dup2(null, STDIN_FILENO);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        if (chdir(copy.Folder().c_str()) == 0)
            execl(wine.c_str(), "wine", copy.Exe().c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    FPidfd = static_cast<int>(syscall(SYS_pidfd_open, FPid, 0));
    if (FPidfd < 0)
        FailWithErrno("pidfd_open");
}

Child::~Child()
{
    if (FPid > 0) {
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
    }
    if (FPidfd >= 0)
        close(FPidfd);
}

bool Child::WaitFor(std::chrono::milliseconds timeout)
{
    pollfd ready{FPidfd, POLLIN, 0};
    return poll(&ready, 1, static_cast<int>(timeout.count())) > 0;
}

Child::Ending Child::Reap()
{
    int status = 0;
    rusage usage{};
    wait4(FPid, &status, 0, &usage);
    FPid = 0;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), usage.ru_maxrss};
}

pid_t FindProgramProcess(pid_t child, const std::string& exePath)
{
    const auto runs = [&](pid_t pid) {
        std::string commandLine = ReadWhole("/proc/" + std::to_string(pid) + "/cmdline");
        std::ranges::replace(commandLine, '\\', '/');
        return commandLine.find(exePath) != std::string::npos
               || commandLine.find(fs::path(exePath).filename().string()) != std::string::npos;
    };
    if (runs(child))
        return child;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        pid_t pid = 0;
        const std::string name = entry.path().filename().string();
        if (std::from_chars(name.data(), name.data() + name.size(), pid).ec == std::errc{} && runs(pid))
            return pid;
    }
    return child;
}

namespace {

// A figure of /proc/PID/status, given there in kB.
std::optional<long> StatusKiB(pid_t pid, std::string_view field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':')
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return std::nullopt;
}

} // namespace

std::optional<long> ResidentPeakKiB(pid_t pid)
{
    return StatusKiB(pid, "VmHWM");
}

std::optional<long> PrivateResidentKiB(pid_t pid)
{
    return StatusKiB(pid, "RssAnon");
}
