#include "platform/FileLock.h"

#include "platform/Path.h"
#include "platform/win32/FileLockName.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/UniqueHandle.h"

#include <windows.h>

namespace {

std::wstring Hex(std::uint64_t value)
{
    std::wstring digits(16, L'0');
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[digits.size() - 1 - i] = L"0123456789abcdef"[(value >> (4 * i)) & 15];
    return digits;
}

std::wstring NameOf(const std::wstring& path)
{
    const std::size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

// Stable across builds and processes, unlike std::hash.
std::uint64_t Fnv1a(std::wstring_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const wchar_t c : text) {
        hash ^= static_cast<std::uint16_t>(c);
        hash *= 0x100000001b3;
    }
    return hash;
}

}

std::optional<std::wstring> FileLockName(const std::string& path)
{
    const std::string directory = TPath::GetDirectoryName(path);
    const UniqueFile handle(CreateFileW(FileSystemPath(directory.empty() ? "." : directory).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!handle || !GetFileInformationByHandle(handle.get(), &info))
        return std::nullopt;

    const std::wstring file = FileSystemPath(path);
    std::wstring name = NameOf(file);
    std::wstring longPath(file.size() + MAX_PATH, L'\0');
    const DWORD length = GetLongPathNameW(file.c_str(), longPath.data(), static_cast<DWORD>(longPath.size()));
    if (length > 0 && length < longPath.size()) {
        longPath.resize(length);
        name = NameOf(longPath);
    }
    LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, name.data(), static_cast<int>(name.size()), name.data(),
                  static_cast<int>(name.size()), nullptr, nullptr, 0);

    const std::uint64_t index = (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
    return L"Local\\MorvellaFile-" + Hex(info.dwVolumeSerialNumber) + L"-" + Hex(index) + L"-" + Hex(Fnv1a(name));
}

FileLock::FileLock(const std::string& path) noexcept
{
    try {
        const std::optional<std::wstring> name = FileLockName(path);
        if (!name)
            return;
        const HANDLE mutex = CreateMutexW(nullptr, FALSE, name->c_str());
        if (!mutex)
            return;
        FHandle = reinterpret_cast<std::intptr_t>(mutex);
        // A holder that was killed leaves the mutex abandoned, which is ours then.
        const DWORD waited = WaitForSingleObject(mutex, FileLockWaitMs);
        FHeld = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
    } catch (...) {
    }
}

FileLock::~FileLock()
{
    const HANDLE mutex = reinterpret_cast<HANDLE>(FHandle);
    if (FHeld)
        ReleaseMutex(mutex);
    if (FHandle != -1)
        CloseHandle(mutex);
}
