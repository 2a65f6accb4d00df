#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/win32/LongPath.h"
#include "platform/Path.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/UniqueHandle.h"

#include <algorithm>

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, DWORD error)
{
    throw EInOutError(CannotCreateFileMessage(path, SystemErrorText(error), "\r\n"));
}

// A new, empty sibling of the target, so that the final move stays on one volume.
UniqueFile CreateTemporarySibling(const std::wstring& target, std::wstring& name, DWORD& error)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = target + L"." + std::to_wstring(GetCurrentProcessId()) + L"-" +
               std::to_wstring(GetTickCount64() % 100000) + L"-" + std::to_wstring(++counter) + L".tmp";
        UniqueFile file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file)
            return file;
        error = GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            return {};
    }
    return {};
}

DWORD WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr))
            return GetLastError();
        bytes.remove_prefix(written);
    }
    return ERROR_SUCCESS;
}

// Another program may hold the target for a moment (a virus scanner, an
// indexer, a script still reading the last date, a second picker replacing it
// at the same time); give it a short while. A target held open is refused as
// access denied rather than as a sharing violation.
DWORD MoveIntoPlace(const std::wstring& from, const std::wstring& to)
{
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!held || attempt == 9)
            return error;
        Sleep(20 * static_cast<DWORD>(attempt + 1));
    }
}

}

bool TFile::Exists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(FileSystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void TFile::WriteAllText(const std::string& path, std::string_view contents,
                         const TUTF8Encoding& encoding)
{
    const std::wstring target = FileSystemPath(path);

    // Windows refuses to replace a read-only file while Wine's MoveFileExW
    // does not; refuse here so both behave the same.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);

    std::wstring temporary;
    DWORD error = ERROR_SUCCESS;
    UniqueFile file = CreateTemporarySibling(target, temporary, error);
    if (!file)
        ThrowCannotCreate(path, error);

    // One flush for the whole file: each is a trip to the disk that the
    // calling script waits for.
    error = WriteAll(file.get(), encoding.GetPreamble());
    if (error == ERROR_SUCCESS)
        error = WriteAll(file.get(), contents);
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file.get()))
        error = GetLastError();
    file.reset();
    if (error == ERROR_SUCCESS)
        error = MoveIntoPlace(temporary, target);
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        ThrowCannotCreate(path, error);
    }
}
