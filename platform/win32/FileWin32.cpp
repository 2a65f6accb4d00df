#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "platform/PausePoint.h"
#include "platform/TemporarySibling.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/ReplacementNames.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <algorithm>
#include <chrono>

namespace {

std::string FileNameOf(const std::string& path)
{
    const std::size_t separator = path.find_last_of("\\/");
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

}

ReplacementNames NamesForReplacing(const std::string& path, const TemporaryOwner& run, std::uint32_t serial)
{
    return {.Target = FileSystemPath(path),
            .Temporary = FileSystemPath(TemporarySiblingName(path, run, serial)),
            .Leftovers = FileSystemPath(TPath::Combine(TPath::GetDirectoryName(path), FileNameOf(path) + ".*.tmp"))};
}

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, DWORD error)
{
    throw EInOutError(CannotCreateFileMessage(path, SystemErrorText(error), "\r\n"));
}

std::chrono::seconds AgeOf(const FILETIME& written)
{
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    const auto ticks = [](const FILETIME& t) {
        return static_cast<long long>((std::uint64_t{t.dwHighDateTime} << 32) | t.dwLowDateTime);
    };
    return std::chrono::seconds((ticks(now) - ticks(written)) / 10'000'000);
}

// What a killed run of this machine left beside the file goes once that run
// is over, and anything plainly old; every name of another form stays.
void RemoveStaleSiblings(const std::string& path, const ReplacementNames& names)
{
    WIN32_FIND_DATAW found{};
    const UniqueFind search(FindFirstFileExW(names.Leftovers.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
    if (!search)
        return;
    const std::string name = FileNameOf(path);
    const std::uint64_t thisMachine = *ThisRun().Machine;
    do {
        const auto sibling = ParseTemporarySibling(name, Utf8FromWide(found.cFileName));
        if (sibling && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            MayRemoveSibling(sibling->Owner, AgeOf(found.ftLastWriteTime), thisMachine, IsRunning))
            DeleteFileW(NamesForReplacing(path, sibling->Owner, sibling->Serial).Temporary.c_str());
    } while (FindNextFileW(search.get(), &found));
}

// A new, empty sibling of the target, so that the final move stays on one volume.
UniqueFile CreateTemporarySibling(const std::string& path, std::wstring& name, DWORD& error)
{
    static std::uint32_t serial = 0;
    const TemporaryOwner run = ThisRun();
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = NamesForReplacing(path, run, ++serial).Temporary;
        UniqueFile file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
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
// at the same time); give it a short while, 310 ms at most. A target held
// open is refused as access denied rather than as a sharing violation.
DWORD MoveIntoPlace(const std::wstring& from, const std::wstring& to)
{
    for (DWORD pause = 10;; pause *= 2) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ERROR_SUCCESS;
        const DWORD error = GetLastError();
        const bool held = error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
        if (!held || pause > 160)
            return error;
        Sleep(pause);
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
    const ReplacementNames names = NamesForReplacing(path, ThisRun(), 0);
    const std::wstring& target = names.Target;

    // Windows refuses to replace a read-only file while Wine's MoveFileExW
    // does not; refuse here so both behave the same.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);

    RemoveStaleSiblings(path, names);
    std::wstring temporary;
    DWORD error = ERROR_SUCCESS;
    UniqueFile file = CreateTemporarySibling(path, temporary, error);
    if (!file)
        ThrowCannotCreate(path, error);
    PausePoint("temporary-created");

    // One flush for the whole file: each is a trip to the disk that the
    // calling script waits for.
    error = WriteAll(file.get(), encoding.GetPreamble());
    if (error == ERROR_SUCCESS)
        error = WriteAll(file.get(), contents);
    PausePoint("temporary-written");
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file.get()))
        error = GetLastError();
    file.reset();
    PausePoint("temporary-flushed");
    if (error == ERROR_SUCCESS)
        error = MoveIntoPlace(temporary, target);
    if (error != ERROR_SUCCESS) {
        DeleteFileW(temporary.c_str());
        ThrowCannotCreate(path, error);
    }
    PausePoint("replaced");
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    const UniqueFile file(CreateFileW(FileSystemPath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        throw EInOutError("\"" + path + "\": " + SystemErrorText(error));
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr))
            throw EInOutError("\"" + path + "\": " + SystemErrorText(GetLastError()));
        if (read == 0)
            return bytes;
        bytes.append(buffer, read);
    }
}
