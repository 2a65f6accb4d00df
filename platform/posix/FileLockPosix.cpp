#include "platform/FileLock.h"

#include "platform/Path.h"

#include <fcntl.h>
#include <sys/file.h>
#include <time.h>
#include <unistd.h>

// The directory's lock stands for the file's: the file is replaced whole, so
// each replacement is a new file, while the directory stays.
FileLock::FileLock(const std::string& path) noexcept
{
    try {
        const std::string directory = TPath::GetDirectoryName(path);
        const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0)
            return;
        FHandle.reset(fd);
        const timespec pause{0, 5'000'000};
        for (unsigned waited = 0; !FHeld && waited <= FileLockWaitMs; waited += 5) {
            FHeld = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            if (!FHeld)
                ::nanosleep(&pause, nullptr);
        }
    } catch (...) {
    }
}

// Closing the descriptor releases the lock with it.
FileLock::~FileLock() = default;

void FileLock::LockObjectTraits::Close(Handle handle) noexcept
{
    ::close(static_cast<int>(handle));
}
