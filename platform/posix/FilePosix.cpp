#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/Path.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, int error)
{
    throw EInOutError(CannotCreateFileMessage(path, std::strerror(error), "\n"));
}

std::string TemporarySibling(const std::string& path)
{
    static std::mt19937_64 random{std::random_device{}()};
    const std::string directory = TPath::GetDirectoryName(path);
    const std::string name = PathFromUtf8(path).filename().string();
    return TPath::Combine(directory, "." + name + "." + std::to_string(random() % 1000000000) + ".tmp");
}

// 0 or the errno of the failed write.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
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
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 16; ++attempt) {
        temporary = TemporarySibling(path);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            ThrowCannotCreate(path, errno);
    }
    if (fd < 0)
        ThrowCannotCreate(path, EEXIST);

    int error = WriteAll(fd, encoding.GetPreamble());
    if (error == 0) error = WriteAll(fd, contents);
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        ThrowCannotCreate(path, error);
    }
}
