#include "platform/FileLock.h"

#include "platform/Fingerprint.h"
#include "platform/Path.h"
#include "platform/win32/FileLockName.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/SystemCalls.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <windows.h>

namespace {

std::wstring NameOf(const std::wstring& path)
{
    return WideFromUtf8(FileNameOf(Utf8FromWide(path)));
}

std::wstring WideHex(std::uint64_t value)
{
    const std::string digits = Hex(value);
    return std::wstring(digits.begin(), digits.end());
}

}

std::optional<std::wstring> FileLockName(const std::string& path)
{
    const std::string directory = TPath::GetDirectoryName(path);
    const UniqueFile handle(System().CreateFile(FileSystemPath(directory.empty() ? "." : directory).c_str(), 0,
                                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !System().GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;

    const std::wstring file = FileSystemPath(path);
    std::wstring name = NameOf(file);
    std::wstring longPath(file.size() + MAX_PATH, L'\0');
    const DWORD length = System().GetLongPathName(file.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    if (length > 0 && length < longPath.size()) {
        longPath.resize(length);
        name = NameOf(longPath);
    }
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(), static_cast<int>(name.size()), name.data(),
                  static_cast<int>(name.size()), nullptr, nullptr, 0);

    const std::uint64_t index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return L"Local\\MorvellaFile-" + WideHex(info.dwVolumeSerialNumber) + L"-" + WideHex(index) + L"-" +
           WideHex(Fnv1a(std::wstring_view(name)));
}

FileLock::FileLock(const std::string& path) noexcept
{
    try {
        const std::optional<std::wstring> name = FileLockName(path);
        if (!name)
            return;
        const HANDLE mutex = System().CreateMutex(nullptr, FALSE, name->c_str());
        if (!mutex)
            return;
        FHandle.reset(reinterpret_cast<std::intptr_t>(mutex));
        // A holder that was killed leaves the mutex abandoned, which is ours then.
        const DWORD waited = WaitForSingleObject(mutex, FileLockWaitMs);
        FHeld = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    } catch (...) {
    }
}

FileLock::~FileLock()
{
    if (FHeld)
        ReleaseMutex(reinterpret_cast<HANDLE>(FHandle.get()));
}

void FileLock::LockObjectTraits::Close(Handle handle) noexcept
{
    CloseHandle(reinterpret_cast<HANDLE>(handle));
}
