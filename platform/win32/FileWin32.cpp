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
#include <vector>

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

// The file that replacing path writes: path itself, or the file that a link
// at path names, so that the link stays a link. A folder, or a link to one
// or to nothing, is refused: there is no file to give the text to.
std::string ReplacedFile(const std::string& path)
{
    const std::wstring name = FileSystemPath(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return path; // nothing there yet, or a folder that is not: creating the temporary says which
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const UniqueFile named(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                       FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!named || !GetFileInformationByHandle(named.get(), &info))
        ThrowCannotCreate(path, GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFinalPathNameByHandleW(named.get(), final.data(), static_cast<DWORD>(final.size()),
                                                       FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            ThrowCannotCreate(path, GetLastError());
        if (length < final.size()) {
            final.resize(length);
            return Utf8FromWide(final);
        }
        final.resize(length);
    }
}

// What the user set on a file, which its replacement carries over.
struct UserSettings {
    DWORD Attributes = 0;
    std::vector<BYTE> AccessList; // a security descriptor with the file's DACL; empty: the folder's
};

constexpr DWORD KeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A read-only file is refused: Windows refuses to replace one, while Wine's
// MoveFileExW does not, so both behave the same.
UserSettings SettingsOf(const std::string& path, const std::wstring& target)
{
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if (attributes & FILE_ATTRIBUTE_READONLY)
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);
    UserSettings settings;
    settings.Attributes = attributes & KeptAttributes;
    DWORD size = 0;
    GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    settings.AccessList.resize(size);
    if (size == 0 || !GetFileSecurityW(target.c_str(), DACL_SECURITY_INFORMATION, settings.AccessList.data(), size,
                                       &size))
        settings.AccessList.clear();
    return settings;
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
void RemoveStaleSiblings(const std::string& file, const ReplacementNames& names)
{
    WIN32_FIND_DATAW found{};
    const UniqueFind search(FindFirstFileExW(names.Leftovers.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, 0));
    if (!search)
        return;
    const std::string name = FileNameOf(file);
    const std::uint64_t thisMachine = *ThisRun().Machine;
    do {
        const auto sibling = ParseTemporarySibling(name, Utf8FromWide(found.cFileName));
        if (sibling && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            MayRemoveSibling(sibling->Owner, AgeOf(found.ftLastWriteTime), thisMachine, IsRunning))
            DeleteFileW(NamesForReplacing(file, sibling->Owner, sibling->Serial).Temporary.c_str());
    } while (FindNextFileW(search.get(), &found));
}

// As the file had it, protected from the folder's or not. A file system
// without access lists had none to carry; one that refuses it leaves the
// folder's, which is what a new file gets anyway.
void CarryAccessList(HANDLE file, const std::vector<BYTE>& accessList)
{
    const auto descriptor = const_cast<BYTE*>(accessList.data());
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    SECURITY_INFORMATION what = DACL_SECURITY_INFORMATION;
    if (GetSecurityDescriptorControl(descriptor, &control, &revision) && (control & SE_DACL_PROTECTED))
        what |= PROTECTED_DACL_SECURITY_INFORMATION;
    SetKernelObjectSecurity(file, what, descriptor);
}

// A new, empty sibling of the file, so that the final move stays on one
// volume, with the attributes and the access list that the file had: the
// move gives the file the temporary's.
UniqueFile CreateTemporarySibling(const std::string& file, const UserSettings& settings, std::wstring& name,
                                  DWORD& error)
{
    static std::uint32_t serial = 0;
    const TemporaryOwner run = ThisRun();
    const DWORD access = GENERIC_WRITE | (settings.AccessList.empty() ? 0 : WRITE_DAC);
    for (int attempt = 0; attempt < 16; ++attempt) {
        name = NamesForReplacing(file, run, ++serial).Temporary;
        UniqueFile created(CreateFileW(name.c_str(), access, 0, nullptr, CREATE_NEW,
                                       settings.Attributes ? settings.Attributes : FILE_ATTRIBUTE_NORMAL, nullptr));
        if (created) {
            if (!settings.AccessList.empty())
                CarryAccessList(created.get(), settings.AccessList);
            return created;
        }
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

// The whole replacement, step by step. Errors name path, as the user gave it.
void TFile::WriteAllText(const std::string& path, std::string_view contents,
                         const TUTF8Encoding& encoding)
{
    const std::string file = ReplacedFile(path);
    const ReplacementNames names = NamesForReplacing(file, ThisRun(), 0);
    const UserSettings settings = SettingsOf(path, names.Target);
    RemoveStaleSiblings(file, names);

    std::wstring temporary;
    DWORD error = ERROR_SUCCESS;
    UniqueFile written = CreateTemporarySibling(file, settings, temporary, error);
    if (!written)
        ThrowCannotCreate(path, error);
    PausePoint("temporary-created");

    // One flush for the whole file: each is a trip to the disk that the
    // calling script waits for.
    error = WriteAll(written.get(), encoding.GetPreamble());
    if (error == ERROR_SUCCESS)
        error = WriteAll(written.get(), contents);
    PausePoint("temporary-written");
    if (error == ERROR_SUCCESS && !FlushFileBuffers(written.get()))
        error = GetLastError();
    written.reset();
    PausePoint("temporary-flushed");

    if (error == ERROR_SUCCESS)
        error = MoveIntoPlace(temporary, names.Target);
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
