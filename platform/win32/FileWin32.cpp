#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "platform/PausePoint.h"
#include "platform/TemporarySibling.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/RenameRequest.h"
#include "platform/win32/ReplacementNames.h"
#include "platform/win32/SystemCalls.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <winioctl.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

ReplacementNames NamesForReplacing(const std::string& path, const TemporaryOwner& run, std::uint32_t serial)
{
    return {.Target = FileSystemPath(path),
            .Temporary = FileSystemPath(TemporarySiblingName(path, run, serial)),
            .Leftovers = FileSystemPath(TPath::Combine(TPath::GetDirectoryName(path), FileNameOf(path) + ".*.tmp"))};
}

namespace {

[[noreturn]] void ThrowCannotCreate(const std::string& path, DWORD error)
{
    throw EInOutError(CannotCreateFileMessage(path, SystemErrorText(error), "\r\n"), error);
}

constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// Only a symbolic link names another file. Cloud placeholders, deduplicated
// and tiered files carry a reparse point too, and are the file itself.
bool IsSymbolicLink(const std::wstring& name)
{
    const SystemCalls& calls = System();
    const UniqueFile point(calls.CreateFile(name.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_ATTRIBUTE_TAG_INFO tag{};
    return point && calls.ReparseTag(point.get(), FileAttributeTagInfo, &tag, sizeof tag) &&
           (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) && tag.ReparseTag == IO_REPARSE_TAG_SYMLINK;
}

// The file's name as flags ask for it, or nothing, with the reason in error.
std::optional<std::wstring> NameByHandle(HANDLE file, DWORD flags, DWORD& error)
{
    std::wstring final(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            System().GetFinalPathNameByHandle(file, final.data(), static_cast<DWORD>(final.size()), flags);
        if (length == 0) {
            error = GetLastError();
            return std::nullopt;
        }
        if (length < final.size()) {
            final.resize(length);
            return final;
        }
        final.resize(length);
    }
}

// The file's own name in the given form, or nothing, with the reason in error.
// SMB has no query for a normalized name: it is put together folder by folder
// and refused to a user who may not read one of them, where the name the file
// was opened by serves as well.
std::optional<std::wstring> FinalName(HANDLE file, DWORD form, DWORD& error)
{
    std::optional<std::wstring> name = NameByHandle(file, FILE_NAME_NORMALIZED | form, error);
    if (!name && error == ERROR_ACCESS_DENIED)
        name = NameByHandle(file, FILE_NAME_OPENED | form, error);
    return name;
}

// The file that replacing path writes: path itself, or the file that a link
// at path names, so that the link stays a link. A folder, or a link to one
// or to nothing, is refused: there is no file to give the text to. A volume
// that no drive letter names (a RAM disk, a file system in user mode) still
// has its GUID name.
std::string ReplacedFile(const std::string& path)
{
    const SystemCalls& calls = System();
    const std::wstring name = FileSystemPath(path);
    const DWORD attributes = calls.GetFileAttributes(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return path; // nothing there yet, or a folder that is not: creating the temporary says which
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);
    if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT) || !IsSymbolicLink(name))
        return path;
    const UniqueFile named(calls.CreateFile(name.c_str(), FILE_READ_ATTRIBUTES, ShareAll, nullptr, OPEN_EXISTING,
                                            FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION info{};
    if (!named || !calls.GetFileInformationByHandle(named.get(), &info))
        ThrowCannotCreate(path, GetLastError());
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);
    DWORD error = ERROR_SUCCESS;
    for (const DWORD form : {VOLUME_NAME_DOS, VOLUME_NAME_GUID})
        if (const std::optional<std::wstring> final = FinalName(named.get(), form, error))
            return Utf8FromWide(*final);
    ThrowCannotCreate(path, error);
}

// The entries of a file's access list that are its own, as an ACL, and
// whether the folder's inherited ones are kept out.
struct AccessList {
    std::vector<BYTE> Entries; // empty: a null DACL, which grants everyone everything
    bool Protected = false;
};

// What the user set on a file, which its replacement carries over.
struct UserSettings {
    DWORD Attributes = 0; // those a new file is created with
    bool Compressed = false;
    std::optional<AccessList> Access; // nothing: the folder's, which a new file gets anyway
};

constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED | FILE_ATTRIBUTE_ENCRYPTED;

// The file's own entries of the DACL in descriptor. An unprotected list
// leaves out the inherited ones: the folder gives them again, as it stands
// now, so a list of none but inherited entries needs nothing carried.
std::optional<AccessList> OwnAccessList(std::vector<BYTE>& descriptor)
{
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    BOOL present = FALSE, defaulted = FALSE;
    ACL* dacl = nullptr;
    if (descriptor.empty() || !GetSecurityDescriptorControl(descriptor.data(), &control, &revision) ||
        !GetSecurityDescriptorDacl(descriptor.data(), &present, &dacl, &defaulted) || !present)
        return std::nullopt;
    AccessList list{.Entries = {}, .Protected = (control & SE_DACL_PROTECTED) != 0};
    if (!dacl)
        return list;
    list.Entries.resize(dacl->AclSize);
    auto& own = *reinterpret_cast<ACL*>(list.Entries.data());
    if (!InitializeAcl(&own, dacl->AclSize, dacl->AclRevision))
        return std::nullopt;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!GetAce(dacl, i, &ace))
            return std::nullopt;
        const auto& header = *static_cast<const ACE_HEADER*>(ace);
        if ((header.AceFlags & INHERITED_ACE) && !list.Protected)
            continue;
        if (!AddAce(&own, dacl->AclRevision, MAXDWORD, ace, header.AceSize))
            return std::nullopt;
    }
    if (own.AceCount == 0 && !list.Protected)
        return std::nullopt;
    return list;
}

// A read-only file is refused: Windows refuses to replace one, while Wine's
// rename does not, so both behave the same. A file system without access
// lists (FAT32, exFAT) has none to carry. An encrypted file cannot also be
// compressed.
UserSettings SettingsOf(const std::string& path, const std::wstring& target)
{
    const SystemCalls& calls = System();
    const DWORD attributes = calls.GetFileAttributes(target.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    if (attributes & FILE_ATTRIBUTE_READONLY)
        ThrowCannotCreate(path, ERROR_ACCESS_DENIED);
    UserSettings settings;
    settings.Attributes = attributes & KeptAttributes;
    settings.Compressed = (attributes & FILE_ATTRIBUTE_COMPRESSED) && !(attributes & FILE_ATTRIBUTE_ENCRYPTED);
    DWORD size = 0;
    calls.GetFileSecurity(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    std::vector<BYTE> descriptor(size);
    if (size > 0 &&
        calls.GetFileSecurity(target.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size))
        settings.Access = OwnAccessList(descriptor);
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
    const SystemCalls& calls = System();
    WIN32_FIND_DATAW found{};
    const UniqueFind search(calls.FindFirstFileEx(names.Leftovers.c_str(), FindExInfoBasic, &found,
                                                  FindExSearchNameMatch, nullptr, 0));
    if (!search)
        return;
    const std::string name = FileNameOf(file);
    const TemporaryOwner thisRun = ThisRun();
    do {
        const auto sibling = ParseTemporarySibling(name, Utf8FromWide(found.cFileName));
        if (sibling && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            MayRemoveSibling(sibling->Owner, AgeOf(found.ftLastWriteTime), thisRun, IsRunning))
            calls.DeleteFile(NamesForReplacing(file, sibling->Owner, sibling->Serial).Temporary.c_str());
    } while (calls.FindNextFile(search.get(), &found));
}

// As the file had it, protected from the folder's or not; an unprotected
// list takes the inherited entries from the folder the temporary is in.
// Where it is refused, the folder's stays, which is what a new file gets
// anyway.
void CarryAccessList(HANDLE file, const AccessList& list)
{
    const SECURITY_INFORMATION what =
        DACL_SECURITY_INFORMATION |
        (list.Protected ? PROTECTED_DACL_SECURITY_INFORMATION : UNPROTECTED_DACL_SECURITY_INFORMATION);
    const auto dacl = list.Entries.empty() ? nullptr : reinterpret_cast<ACL*>(const_cast<BYTE*>(list.Entries.data()));
    System().SetSecurityInfo(file, SE_FILE_OBJECT, what, nullptr, nullptr, dacl, nullptr);
}

// A right or an attribute that a file system, a share or a folder does not
// grant a new file: asked again without it.
bool RefusesWhatIsCarried(DWORD error)
{
    return error == ERROR_ACCESS_DENIED || error == ERROR_NOT_SUPPORTED || error == ERROR_INVALID_PARAMETER;
}

// The rights a temporary's move over the target needs, and its delete when
// anything fails: a folder that does not grant them refuses it at once.
constexpr DWORD MoveRights = GENERIC_WRITE | DELETE;

std::wstring_view LastPart(std::wstring_view path)
{
    return path.substr(path.find_last_of(L"\\/") + 1);
}

bool SameName(std::wstring_view a, std::wstring_view b)
{
    return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// The name the handle's file goes by now, without its folder; nothing where
// the system cannot say.
std::optional<std::wstring> NameNow(HANDLE file)
{
    // FileNameLength counts bytes; no path is longer than 32767 characters.
    std::vector<std::byte> buffer(offsetof(FILE_NAME_INFO, FileName) + 32768 * sizeof(wchar_t));
    if (!System().GetFileInformationByHandleEx(file, FileNameInfo, buffer.data(), static_cast<DWORD>(buffer.size())))
        return std::nullopt;
    const auto& info = *reinterpret_cast<const FILE_NAME_INFO*>(buffer.data());
    return std::wstring(LastPart(std::wstring_view(info.FileName, info.FileNameLength / sizeof(wchar_t))));
}

// A sibling of the file that is being written and is to take its place, held
// open from its creation until it is in place, so that nothing else takes or
// changes it on the way; unless it got there, it is deleted through the same
// handle while that still names it, so no failure it can account for leaves
// it behind and none deletes a date.
class Temporary {
public:
    // A new, empty sibling, on the file's volume so that the move stays one
    // step, with what the user set on the file (the move gives the file the
    // temporary's): its attributes and encryption, its compression, its
    // access list. Each is best effort: where the right to set the access
    // list is refused (a share with Change permission has none), the
    // temporary is asked for again without it, then without the rest.
    Temporary(const std::string& path, const std::string& file, const UserSettings& settings) : FPath(path)
    {
        // FSCTL_SET_COMPRESSION asks for a handle that may read and write.
        DWORD access = MoveRights | (settings.Access ? WRITE_DAC : 0) | (settings.Compressed ? FILE_READ_DATA : 0);
        DWORD attributes = settings.Attributes;
        DWORD error = ERROR_SUCCESS;
        while (!Create(file, access, attributes ? attributes : FILE_ATTRIBUTE_NORMAL, error)) {
            if (!RefusesWhatIsCarried(error))
                ThrowCannotCreate(FPath, error);
            if (access & WRITE_DAC)
                access &= ~WRITE_DAC;
            else if ((access & FILE_READ_DATA) || (attributes & FILE_ATTRIBUTE_ENCRYPTED)) {
                access &= ~FILE_READ_DATA;
                attributes &= ~FILE_ATTRIBUTE_ENCRYPTED;
            } else
                ThrowCannotCreate(FPath, error);
        }
        if (access & WRITE_DAC)
            CarryAccessList(FHandle.get(), *settings.Access);
        if (access & FILE_READ_DATA)
            Compress();
    }

    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    // A rename reported as failed may have taken place (an answer lost on
    // the network): the handle then names the target, which is left alone.
    // Where nobody can tell, the temporary is left for the next
    // replacement's clean-up.
    ~Temporary()
    {
        if (FPlaced || Where() != Place::Temporary)
            return;
        FILE_DISPOSITION_INFO dispose{.DeleteFile = TRUE};
        if (!System().Delete(FHandle.get(), FileDispositionInfo, &dispose, sizeof dispose)) {
            FHandle.reset();
            System().DeleteFile(FName.c_str()); // else the next replacement's clean-up takes it
        }
    }

    void Write(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
            DWORD written = 0;
            if (!System().WriteFile(FHandle.get(), bytes.data(), chunk, &written, nullptr))
                ThrowCannotCreate(FPath, GetLastError());
            // Asked again, a write that took nothing would be asked for ever.
            if (written == 0)
                ThrowCannotCreate(FPath, ERROR_WRITE_FAULT);
            bytes.remove_prefix(written);
        }
    }

    // A file system with no flush to do says so (ERROR_INVALID_FUNCTION or
    // ERROR_NOT_SUPPORTED): the data is written all the same.
    void Flush()
    {
        if (System().FlushFileBuffers(FHandle.get()))
            return;
        const DWORD error = GetLastError();
        if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED)
            ThrowCannotCreate(FPath, error);
    }

    // Another program may hold the target for a moment (a virus scanner, an
    // indexer, a script still reading the last date, a second picker
    // replacing it at the same time); give it a short while, 310 ms at most.
    // A target held open is refused as access denied rather than as a
    // sharing violation.
    void MoveOver(const std::wstring& target)
    {
        FTarget = target;
        RenameRequest request(target, TRUE);
        for (DWORD pause = 10;; pause *= 2) {
            if (System().Rename(FHandle.get(), FileRenameInfo, request.Info(), request.Size())) {
                FPlaced = true;
                return;
            }
            const DWORD error = GetLastError();
            if (Where() == Place::Target) {
                FPlaced = true;
                return;
            }
            const bool held =
                error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
            if (!held || pause > 160)
                ThrowCannotCreate(FPath, error);
            Sleep(pause);
        }
    }

private:
    // Before anything is written, so that every byte is compressed. A file
    // system without per-file compression (FAT32, ReFS) refuses it, and the
    // file stays plain.
    void Compress()
    {
        USHORT format = COMPRESSION_FORMAT_DEFAULT;
        DWORD returned = 0;
        System().DeviceIoControl(FHandle.get(), FSCTL_SET_COMPRESSION, &format, sizeof format, nullptr, 0, &returned,
                                 nullptr);
    }

    enum class Place { Temporary, Target, Unknown };

    // Where the file is now, by the name its handle reads back; where the
    // handle cannot say, by the temporary's name, which only our own move can
    // have freed while we hold the file without sharing it.
    Place Where() const noexcept
    {
        try {
            if (const std::optional<std::wstring> name = NameNow(FHandle.get())) {
                if (SameName(*name, LastPart(FName)))
                    return Place::Temporary;
                return !FTarget.empty() && SameName(*name, LastPart(FTarget)) ? Place::Target : Place::Unknown;
            }
        } catch (...) {
            return Place::Unknown;
        }
        if (System().GetFileAttributes(FName.c_str()) != INVALID_FILE_ATTRIBUTES)
            return Place::Temporary;
        return GetLastError() == ERROR_FILE_NOT_FOUND && !FTarget.empty() ? Place::Target : Place::Unknown;
    }

    bool Create(const std::string& file, DWORD access, DWORD attributes, DWORD& error)
    {
        static std::uint32_t serial = 0;
        const TemporaryOwner run = ThisRun();
        for (int attempt = 0; attempt < 16; ++attempt) {
            FName = NamesForReplacing(file, run, ++serial).Temporary;
            FHandle.reset(System().CreateFile(FName.c_str(), access, 0, nullptr, CREATE_NEW, attributes, nullptr));
            if (FHandle)
                return true;
            error = GetLastError();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
                return false;
        }
        return false;
    }

    const std::string& FPath; // the name errors give, as the user gave it
    std::wstring FName;
    std::wstring FTarget; // once a move over it was asked for
    UniqueFile FHandle;
    bool FPlaced = false;
};

}

bool TFile::Exists(const std::string& path)
{
    const DWORD attributes = System().GetFileAttributes(FileSystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// The whole replacement, step by step; each step throws EInOutError naming
// path, as the user gave it, and the temporary goes with the exception.
void TFile::WriteAllText(const std::string& path, std::string_view contents,
                         const TUTF8Encoding& encoding)
{
    const std::string file = ReplacedFile(path);
    const ReplacementNames names = NamesForReplacing(file, ThisRun(), 0);
    const UserSettings settings = SettingsOf(path, names.Target);
    RemoveStaleSiblings(file, names);

    Temporary temporary(path, file, settings);
    PausePoint(PauseStep::TemporaryCreated);
    temporary.Write(encoding.GetPreamble());
    temporary.Write(contents);
    PausePoint(PauseStep::TemporaryWritten);
    // One flush for the whole file: each is a trip to the disk that the
    // calling script waits for.
    temporary.Flush();
    PausePoint(PauseStep::TemporaryFlushed);
    temporary.MoveOver(names.Target);
    PausePoint(PauseStep::Replaced);
}

std::optional<std::string> ReadFileBytes(const std::string& path)
{
    const SystemCalls& calls = System();
    const UniqueFile file(calls.CreateFile(FileSystemPath(path).c_str(), GENERIC_READ, ShareAll, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND)
            return std::nullopt;
        throw EInOutError("\"" + path + "\": " + SystemErrorText(error), error);
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!calls.ReadFile(file.get(), buffer, sizeof buffer, &read, nullptr)) {
            const DWORD error = GetLastError();
            throw EInOutError("\"" + path + "\": " + SystemErrorText(error), error);
        }
        if (read == 0)
            return bytes;
        bytes.append(buffer, read);
    }
}
