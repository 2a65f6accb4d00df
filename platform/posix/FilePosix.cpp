#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "platform/PausePoint.h"
#include "platform/TemporarySibling.h"
#include "platform/posix/UniqueDescriptor.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, int error)
{
    throw EInOutError(CannotCreateFileMessage(path, std::strerror(error), "\n"), static_cast<std::uint32_t>(error));
}

// What a killed run of this machine left beside the file goes once that run
// is over, and anything plainly old; every name of another form stays.
void RemoveStaleSiblings(const std::string& path)
{
    const std::string directory = TPath::GetDirectoryName(path);
    const std::string name = FileNameOf(path);
    // Only the names this code makes are ever removed.
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(::opendir(directory.empty() ? "." : directory.c_str()), &::closedir);
    if (!entries)
        return;
    const TemporaryOwner thisRun = ThisRun();
    while (const dirent* entry = ::readdir(entries.get())) {
        const auto sibling = ParseTemporarySibling(name, entry->d_name);
        if (!sibling)
            continue;
        const std::string siblingPath = TemporarySiblingName(path, sibling->Owner, sibling->Serial);
        struct stat status{};
        if (::stat(siblingPath.c_str(), &status) != 0)
            continue;
        const auto age = std::chrono::seconds(std::time(nullptr) - status.st_mtime);
        if (MayRemoveSibling(sibling->Owner, age, thisRun, IsRunning))
            ::unlink(siblingPath.c_str());
    }
}

// The file that replacing path writes: path itself, or the file that a link
// at path names, so that the link stays a link. A folder, or a link to one or
// to nothing, is refused: there is no file to give the text to.
std::string ReplacedFile(const std::string& path)
{
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0)
        return path;
    if (S_ISDIR(status.st_mode))
        ThrowCannotCreate(path, EISDIR);
    if (!S_ISLNK(status.st_mode))
        return path;
    if (::stat(path.c_str(), &status) != 0)
        ThrowCannotCreate(path, errno);
    if (S_ISDIR(status.st_mode))
        ThrowCannotCreate(path, EISDIR);
    const std::unique_ptr<char, void (*)(void*)> named(::realpath(path.c_str(), nullptr), &std::free);
    if (!named)
        ThrowCannotCreate(path, errno);
    return named.get();
}

// 0 or the errno of the failed write; a write that takes nothing would be
// asked again for ever, and counts as the disk being full.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}

bool TFile::Exists(const std::string& path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

void TFile::WriteAllText(const std::string& path, std::string_view contents,
                         const TUTF8Encoding& encoding)
{
    const std::string file = ReplacedFile(path);
    struct stat kept{};
    const bool existed = ::stat(file.c_str(), &kept) == 0;
    RemoveStaleSiblings(file);
    static std::uint32_t serial = 0;
    const TemporaryOwner run = ThisRun();
    std::string temporary;
    UniqueDescriptor fd;
    for (int attempt = 0; !fd && attempt < 16; ++attempt) {
        temporary = TemporarySiblingName(file, run, ++serial);
        fd.reset(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (!fd && errno != EEXIST)
            ThrowCannotCreate(path, errno);
    }
    if (!fd)
        ThrowCannotCreate(path, EEXIST);
    // The move gives the file the temporary's permissions: those the user set stay.
    if (existed)
        ::fchmod(fd.get(), kept.st_mode & 07777);
    PausePoint(PauseStep::TemporaryCreated);

    int error = WriteAll(fd.get(), encoding.GetPreamble());
    if (error == 0) error = WriteAll(fd.get(), contents);
    PausePoint(PauseStep::TemporaryWritten);
    if (error == 0 && ::fsync(fd.get()) != 0) error = errno;
    if (::close(fd.release()) != 0 && error == 0) error = errno;
    PausePoint(PauseStep::TemporaryFlushed);
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        ThrowCannotCreate(path, error);
    }
    PausePoint(PauseStep::Replaced);
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    const UniqueDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw EInOutError("\"" + path + "\": " + std::strerror(errno), static_cast<std::uint32_t>(errno));
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t read = ::read(fd.get(), buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            throw EInOutError("\"" + path + "\": " + std::strerror(errno), static_cast<std::uint32_t>(errno));
        if (read == 0)
            return bytes;
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
}
