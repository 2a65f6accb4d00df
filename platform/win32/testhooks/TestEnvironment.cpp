#include "platform/win32/testhooks/TestEnvironment.h"

#include "platform/Exceptions.h"
#include "platform/win32/Unicode.h"

#include <winioctl.h>

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>

namespace {

struct Named {
    std::string_view Name;
    std::string_view Entries;
};

// What each place does differently, as Microsoft documents it.
constexpr Named Environments[] = {
    // A share's permission caps the rights on each of its files: Change has
    // no WRITE_DAC (nor WRITE_OWNER).
    {"share-change", "CreateFile:write-dac=ERROR_ACCESS_DENIED; SetSecurityInfo:always=ERROR_ACCESS_DENIED"},
    {"share-read", "CreateFile:write=ERROR_ACCESS_DENIED; Rename:always=ERROR_ACCESS_DENIED; "
                   "Delete:always=ERROR_ACCESS_DENIED; DeleteFile:always=ERROR_ACCESS_DENIED"},
    // The basic Write permission without a CREATOR OWNER entry: files can be
    // made and written, never deleted, and a rename over a file deletes one.
    {"drop-folder", "CreateFile:delete=ERROR_ACCESS_DENIED; Rename:always=ERROR_ACCESS_DENIED; "
                    "Delete:always=ERROR_ACCESS_DENIED; DeleteFile:always=ERROR_ACCESS_DENIED"},
    // No access lists (and no reparse points, which Wine has none of either).
    {"fat32", "GetFileSecurity:always=ERROR_NOT_SUPPORTED; SetSecurityInfo:always=ERROR_NOT_SUPPORTED"},
    // Every file a cloud placeholder.
    {"onedrive", "ReparseTag:always=IO_REPARSE_TAG_CLOUD_3"},
    // The mount manager names the volume by no drive letter, only by its GUID.
    {"ramdisk", "GetFinalPathNameByHandle:dos=ERROR_PATH_NOT_FOUND"},
    {"no-flush", "FlushFileBuffers:always=ERROR_INVALID_FUNCTION"},
    // A scanner opens each file that is about to change and holds it a while.
    {"scanner-50ms", "Rename:held-50ms=ERROR_SHARING_VIOLATION; DeleteFile:held-50ms=ERROR_SHARING_VIOLATION"},
    {"scanner-2s", "Rename:held-2000ms=ERROR_SHARING_VIOLATION; DeleteFile:held-2000ms=ERROR_SHARING_VIOLATION"},
    // Four bytes free, for everything the run writes.
    {"disk-fills", "WriteFile:past-4=ERROR_DISK_FULL"},
    // A protected folder refuses an app it does not know to create, change,
    // rename or delete files.
    {"controlled-folder", "CreateFile:new=ERROR_ACCESS_DENIED; CreateFile:write=ERROR_ACCESS_DENIED; "
                          "Rename:always=ERROR_ACCESS_DENIED; Delete:always=ERROR_ACCESS_DENIED; "
                          "DeleteFile:always=ERROR_ACCESS_DENIED"},
};

struct Answer {
    std::string_view Name;
    std::uint32_t Value;
};

constexpr Answer Answers[] = {
    {"ERROR_SUCCESS", ERROR_SUCCESS},
    {"ERROR_INVALID_FUNCTION", ERROR_INVALID_FUNCTION},
    {"ERROR_FILE_NOT_FOUND", ERROR_FILE_NOT_FOUND},
    {"ERROR_PATH_NOT_FOUND", ERROR_PATH_NOT_FOUND},
    {"ERROR_ACCESS_DENIED", ERROR_ACCESS_DENIED},
    {"ERROR_FILE_EXISTS", ERROR_FILE_EXISTS},
    {"ERROR_INVALID_PARAMETER", ERROR_INVALID_PARAMETER},
    {"ERROR_WRITE_PROTECT", ERROR_WRITE_PROTECT},
    {"ERROR_SHARING_VIOLATION", ERROR_SHARING_VIOLATION},
    {"ERROR_LOCK_VIOLATION", ERROR_LOCK_VIOLATION},
    {"ERROR_NOT_SUPPORTED", ERROR_NOT_SUPPORTED},
    {"ERROR_DISK_FULL", ERROR_DISK_FULL},
    {"FILE_ATTRIBUTE_COMPRESSED", FILE_ATTRIBUTE_COMPRESSED},
    {"FILE_ATTRIBUTE_ENCRYPTED", FILE_ATTRIBUTE_ENCRYPTED},
    {"IO_REPARSE_TAG_SYMLINK", IO_REPARSE_TAG_SYMLINK},
    {"IO_REPARSE_TAG_DEDUP", IO_REPARSE_TAG_DEDUP},
    {"IO_REPARSE_TAG_CLOUD_3", 0x9000301A},
};

// Each call and the conditions it knows; "held-<n>ms" and "past-<n>" carry a number.
struct CallConditions {
    std::string_view Call;
    std::vector<std::string_view> Conditions;
};

const CallConditions Known[] = {
    {"CreateFile", {"always", "write", "write-dac", "delete", "new", "encrypted"}},
    {"GetFileAttributes", {"always", "existing"}},
    {"GetFileSecurity", {"always"}},
    {"SetSecurityInfo", {"always"}},
    {"DeviceIoControl", {"always"}},
    {"GetFinalPathNameByHandle", {"always", "dos", "guid", "normalized"}},
    {"ReadFile", {"always"}},
    {"WriteFile", {"always", "past-"}},
    {"FlushFileBuffers", {"always"}},
    {"Rename", {"always", "held-"}},
    {"Delete", {"always"}},
    {"DeleteFile", {"always", "held-"}},
    {"FindFirstFileEx", {"always"}},
    {"ReparseTag", {"always"}},
};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<std::uint32_t> NumberOf(std::string_view text)
{
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The number in "held-<n>ms" or "past-<n>".
std::optional<std::uint32_t> CountOf(std::string_view condition, std::string_view prefix, std::string_view suffix)
{
    if (!condition.starts_with(prefix) || !condition.ends_with(suffix) ||
        condition.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    return NumberOf(condition.substr(prefix.size(), condition.size() - prefix.size() - suffix.size()));
}

bool Knows(std::string_view call, std::string_view condition)
{
    for (const CallConditions& known : Known) {
        if (known.Call != call)
            continue;
        return std::any_of(known.Conditions.begin(), known.Conditions.end(), [&](std::string_view known) {
            if (known == "held-")
                return CountOf(condition, "held-", "ms").has_value();
            if (known == "past-")
                return CountOf(condition, "past-", "").has_value();
            return known == condition;
        });
    }
    return false;
}

std::optional<EnvironmentEntry> EntryOf(std::string_view text)
{
    const std::size_t colon = text.find(':');
    const std::size_t equals = text.find('=');
    if (colon == std::string_view::npos || equals == std::string_view::npos || equals < colon)
        return std::nullopt;
    const std::string_view call = Trimmed(text.substr(0, colon));
    const std::string_view condition = Trimmed(text.substr(colon + 1, equals - colon - 1));
    const std::string_view answer = Trimmed(text.substr(equals + 1));
    if (!Knows(call, condition))
        return std::nullopt;
    std::optional<std::uint32_t> value = NumberOf(answer);
    for (const Answer& known : Answers)
        if (known.Name == answer)
            value = known.Value;
    if (!value)
        return std::nullopt;
    return EnvironmentEntry{std::string(call), std::string(condition), *value};
}

struct Made {
    std::wstring Name;
    DWORD Access;
};

// The environment in force: its entries, the calls it stands in front of,
// and what its conditions count.
struct InForce {
    std::vector<EnvironmentEntry> Entries;
    FileSystemCalls Real;
    std::uint64_t BytesWritten = 0;
    std::map<std::wstring, ULONGLONG, std::less<>> FirstAsked; // by call and name, for "held-"
    std::map<std::wstring, std::wstring, std::less<>> VolumeNames; // a volume's GUID name to its drive letter
    // Encryption and compression, which Wine keeps none of, by file name
    // once the environment knows the file; and the files it saw made.
    std::map<std::wstring, DWORD, std::less<>> Kept;
    std::map<HANDLE, Made> MadeFiles;
};

InForce* Active = nullptr;

// The first entry of call whose condition holds, by holds(condition).
template <typename Holds>
const EnvironmentEntry* Matching(std::string_view call, Holds holds)
{
    for (const EnvironmentEntry& entry : Active->Entries)
        if (entry.Call == call && holds(std::string_view(entry.Condition)))
            return &entry;
    return nullptr;
}

const EnvironmentEntry* Always(std::string_view call)
{
    return Matching(call, [](std::string_view condition) { return condition == "always"; });
}

// Whether the file at name is held by what holds it for the condition's
// time since the first time call asked about it; only an existing file can be.
bool Held(std::string_view condition, std::wstring_view call, const std::wstring& name)
{
    const std::optional<std::uint32_t> span = CountOf(condition, "held-", "ms");
    if (!span || Active->Real.GetFileAttributes(name.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG first = Active->FirstAsked.try_emplace(std::wstring(call) + L":" + name, now).first->second;
    return now - first < *span;
}

// Wine gives a file's GUID name but opens no file by it: names of the
// volumes the environment gave by GUID are opened by their drive letter.
std::wstring Opened(std::wstring_view name)
{
    for (const auto& [guid, dos] : Active->VolumeNames)
        if (name.starts_with(guid))
            return dos + std::wstring(name.substr(guid.size()));
    return std::wstring(name);
}

// Notes the drive letter of a volume named by its GUID, from the two names of one file.
void NoteVolume(HANDLE file, std::wstring_view guid)
{
    const std::size_t root = guid.find(L"}\\");
    std::wstring dos(32768, L'\0');
    const DWORD length = Active->Real.GetFinalPathNameByHandle(file, dos.data(), static_cast<DWORD>(dos.size()),
                                                               FILE_NAME_NORMALIZED);
    if (root == std::wstring_view::npos || length == 0 || length >= dos.size())
        return;
    const std::wstring_view tail = guid.substr(root + 2);
    const std::wstring_view letter(dos.data(), length);
    if (letter.ends_with(tail))
        Active->VolumeNames.emplace(guid.substr(0, root + 2), letter.substr(0, letter.size() - tail.size()));
}

template <typename Result>
Result Refuse(const EnvironmentEntry& entry, Result failed)
{
    SetLastError(entry.Answer);
    return failed;
}

constexpr DWORD ChangingRights = GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED | FILE_WRITE_DATA | FILE_APPEND_DATA |
                                 FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER;

HANDLE WINAPI EnvironmentCreateFile(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                    DWORD disposition, DWORD flags, HANDLE templateFile)
{
    const bool creates = disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    const EnvironmentEntry* entry = Matching("CreateFile", [&](std::string_view condition) {
        return condition == "always" || (condition == "write" && ((access & ChangingRights) || creates)) ||
               (condition == "write-dac" && (access & (WRITE_DAC | GENERIC_ALL | MAXIMUM_ALLOWED))) ||
               (condition == "delete" && (access & (DELETE | GENERIC_ALL | MAXIMUM_ALLOWED))) ||
               (condition == "new" && creates) || (condition == "encrypted" && (flags & FILE_ATTRIBUTE_ENCRYPTED));
    });
    if (entry)
        return Refuse(*entry, INVALID_HANDLE_VALUE);
    const std::wstring file = Opened(name);
    const HANDLE made = Active->Real.CreateFile(file.c_str(), access, share, security, disposition, flags, templateFile);
    if (made != INVALID_HANDLE_VALUE && (disposition == CREATE_NEW || disposition == CREATE_ALWAYS)) {
        Active->Kept[file] = flags & FILE_ATTRIBUTE_ENCRYPTED;
        Active->MadeFiles[made] = {file, access};
    }
    return made;
}

// "existing": every file that was there before the environment saw one made
// by its name carries the answer's attributes.
DWORD WINAPI EnvironmentGetFileAttributes(LPCWSTR name)
{
    if (const EnvironmentEntry* entry = Always("GetFileAttributes"))
        return Refuse(*entry, INVALID_FILE_ATTRIBUTES);
    const std::wstring file = Opened(name);
    DWORD attributes = Active->Real.GetFileAttributes(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return attributes;
    if (Always("ReparseTag"))
        attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    const EnvironmentEntry* existing =
        Matching("GetFileAttributes", [](std::string_view condition) { return condition == "existing"; });
    if (existing)
        attributes |= Active->Kept.try_emplace(file, existing->Answer).first->second;
    return attributes;
}

BOOL WINAPI EnvironmentGetFileInformationByHandleEx(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info,
                                                    DWORD size)
{
    if (!Active->Real.GetFileInformationByHandleEx(file, kind, info, size))
        return FALSE;
    const EnvironmentEntry* tag = Always("ReparseTag");
    if (tag && kind == FileAttributeTagInfo) {
        auto& attributes = *static_cast<FILE_ATTRIBUTE_TAG_INFO*>(info);
        if (!(attributes.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            attributes.FileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
            attributes.ReparseTag = tag->Answer;
        }
    }
    return TRUE;
}

BOOL WINAPI EnvironmentGetFileSecurity(LPCWSTR name, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR descriptor,
                                       DWORD size, LPDWORD needed)
{
    if (const EnvironmentEntry* entry = Always("GetFileSecurity"))
        return Refuse(*entry, FALSE);
    return Active->Real.GetFileSecurity(Opened(name).c_str(), what, descriptor, size, needed);
}

DWORD WINAPI EnvironmentSetSecurityInfo(HANDLE object, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID owner,
                                        PSID group, PACL dacl, PACL sacl)
{
    if (const EnvironmentEntry* entry = Always("SetSecurityInfo"))
        return entry->Answer;
    return Active->Real.SetSecurityInfo(object, type, what, owner, group, dacl, sacl);
}

DWORD WINAPI EnvironmentGetFinalPathNameByHandle(HANDLE file, LPWSTR name, DWORD size, DWORD flags)
{
    const DWORD form = flags & (VOLUME_NAME_GUID | VOLUME_NAME_NT | VOLUME_NAME_NONE);
    const EnvironmentEntry* entry = Matching("GetFinalPathNameByHandle", [&](std::string_view condition) {
        return condition == "always" || (condition == "dos" && form == VOLUME_NAME_DOS) ||
               (condition == "guid" && form == VOLUME_NAME_GUID) ||
               (condition == "normalized" && !(flags & FILE_NAME_OPENED));
    });
    if (entry)
        return Refuse(*entry, DWORD{0});
    const DWORD length = Active->Real.GetFinalPathNameByHandle(file, name, size, flags);
    if (form == VOLUME_NAME_GUID && length > 0 && length < size)
        NoteVolume(file, std::wstring_view(name, length));
    return length;
}

BOOL WINAPI EnvironmentReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped)
{
    if (const EnvironmentEntry* entry = Always("ReadFile"))
        return Refuse(*entry, FALSE);
    return Active->Real.ReadFile(file, buffer, size, read, overlapped);
}

// An answer of ERROR_SUCCESS is a write that succeeds and takes nothing.
BOOL WINAPI EnvironmentWriteFile(HANDLE file, LPCVOID buffer, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    if (const EnvironmentEntry* entry = Always("WriteFile")) {
        if (entry->Answer != ERROR_SUCCESS)
            return Refuse(*entry, FALSE);
        *written = 0;
        return TRUE;
    }
    std::uint64_t room = ~std::uint64_t{0};
    const EnvironmentEntry* full = Matching("WriteFile", [&](std::string_view condition) {
        const auto free = CountOf(condition, "past-", "");
        if (free)
            room = *free > Active->BytesWritten ? *free - Active->BytesWritten : 0;
        return free && room < size;
    });
    const DWORD taken = full ? static_cast<DWORD>(room) : size;
    DWORD done = 0;
    if (taken > 0 && !Active->Real.WriteFile(file, buffer, taken, &done, overlapped))
        return FALSE;
    Active->BytesWritten += done;
    *written = done;
    return full ? Refuse(*full, FALSE) : TRUE;
}

BOOL WINAPI EnvironmentFlushFileBuffers(HANDLE file)
{
    if (const EnvironmentEntry* entry = Always("FlushFileBuffers"))
        return Refuse(*entry, FALSE);
    return Active->Real.FlushFileBuffers(file);
}

// A file the environment saw made is compressed as NTFS would, which Wine
// does not: only through a handle that may read and write, as the control
// code asks.
BOOL WINAPI EnvironmentDeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                                       LPDWORD returned, LPOVERLAPPED overlapped)
{
    if (const EnvironmentEntry* entry = Always("DeviceIoControl"))
        return Refuse(*entry, FALSE);
    const auto made = Active->MadeFiles.find(device);
    if (code != FSCTL_SET_COMPRESSION || made == Active->MadeFiles.end())
        return Active->Real.DeviceIoControl(device, code, in, inSize, out, outSize, returned, overlapped);
    constexpr DWORD reads = FILE_READ_DATA | GENERIC_READ | GENERIC_ALL | MAXIMUM_ALLOWED;
    constexpr DWORD writes = FILE_WRITE_DATA | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;
    if (!(made->second.Access & reads) || !(made->second.Access & writes)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (inSize < sizeof(USHORT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    DWORD& kept = Active->Kept[made->second.Name];
    kept = *static_cast<const USHORT*>(in) == COMPRESSION_FORMAT_NONE ? kept & ~FILE_ATTRIBUTE_COMPRESSED
                                                                       : kept | FILE_ATTRIBUTE_COMPRESSED;
    *returned = 0;
    return TRUE;
}

// The rename over the target and the delete through a handle.
BOOL WINAPI EnvironmentSetFileInformationByHandle(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info,
                                                  DWORD size)
{
    if (kind == FileDispositionInfo) {
        if (const EnvironmentEntry* entry = Always("Delete"))
            return Refuse(*entry, FALSE);
    }
    if (kind != FileRenameInfo)
        return Active->Real.SetFileInformationByHandle(file, kind, info, size);
    const auto& asked = *static_cast<const FILE_RENAME_INFO*>(info);
    const std::wstring target = Opened(std::wstring_view(asked.FileName, asked.FileNameLength / sizeof(wchar_t)));
    const EnvironmentEntry* entry = Matching("Rename", [&](std::string_view condition) {
        return condition == "always" || Held(condition, L"Rename", target);
    });
    if (entry)
        return Refuse(*entry, FALSE);
    std::vector<std::byte> request(offsetof(FILE_RENAME_INFO, FileName) + (target.size() + 1) * sizeof(wchar_t));
    auto& rename = *reinterpret_cast<FILE_RENAME_INFO*>(request.data());
    rename.ReplaceIfExists = asked.ReplaceIfExists;
    rename.RootDirectory = asked.RootDirectory;
    rename.FileNameLength = static_cast<DWORD>(target.size() * sizeof(wchar_t));
    std::copy(target.begin(), target.end(), rename.FileName);
    if (!Active->Real.SetFileInformationByHandle(file, kind, &rename, static_cast<DWORD>(request.size())))
        return FALSE;
    // The file keeps what it carries under its new name.
    if (const auto made = Active->MadeFiles.find(file); made != Active->MadeFiles.end()) {
        Active->Kept[target] = Active->Kept[made->second.Name];
        Active->Kept.erase(made->second.Name);
        made->second.Name = target;
    }
    return TRUE;
}

HANDLE WINAPI EnvironmentFindFirstFileEx(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID found,
                                         FINDEX_SEARCH_OPS search, LPVOID filter, DWORD flags)
{
    if (const EnvironmentEntry* entry = Always("FindFirstFileEx"))
        return Refuse(*entry, INVALID_HANDLE_VALUE);
    return Active->Real.FindFirstFileEx(Opened(pattern).c_str(), level, found, search, filter, flags);
}

BOOL WINAPI EnvironmentDeleteFile(LPCWSTR name)
{
    const std::wstring file = Opened(name);
    const EnvironmentEntry* entry = Matching("DeleteFile", [&](std::string_view condition) {
        return condition == "always" || Held(condition, L"DeleteFile", file);
    });
    if (entry)
        return Refuse(*entry, FALSE);
    return Active->Real.DeleteFile(file.c_str());
}

std::wstring Variable(const wchar_t* name)
{
    std::wstring value(256, L'\0');
    for (;;) {
        const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
        if (length < value.size()) {
            value.resize(length);
            return value;
        }
        value.resize(length);
    }
}

}

const std::vector<std::string_view>& EnvironmentNames()
{
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Named& environment : Environments)
            all.push_back(environment.Name);
        return all;
    }();
    return names;
}

std::vector<EnvironmentEntry> NamedEnvironment(std::string_view name)
{
    for (const Named& environment : Environments)
        if (environment.Name == name)
            return ParseEnvironmentEntries(environment.Entries);
    std::string known;
    for (const std::string_view each : EnvironmentNames())
        known += (known.empty() ? "" : ", ") + std::string(each);
    throw Exception("MORVELLA_TEST_ENVIRONMENT names no environment: \"" + std::string(name) + "\" (there are " +
                    known + ")");
}

std::vector<EnvironmentEntry> ParseEnvironmentEntries(std::string_view list)
{
    std::vector<EnvironmentEntry> entries;
    while (!Trimmed(list).empty()) {
        const std::size_t end = std::min(list.find(';'), list.size());
        const std::string_view text = Trimmed(list.substr(0, end));
        const std::optional<EnvironmentEntry> entry = EntryOf(text);
        if (!entry)
            throw Exception("MORVELLA_TEST_CALLS: cannot read \"" + std::string(text) +
                            "\" (an entry is call:condition=answer, such as CreateFile:write=ERROR_ACCESS_DENIED)");
        entries.push_back(*entry);
        list.remove_prefix(std::min(end + 1, list.size()));
    }
    return entries;
}

TestEnvironment::TestEnvironment(std::vector<EnvironmentEntry> entries)
{
    static InForce state;
    state = InForce{.Entries = std::move(entries), .Real = FileCalls(), .BytesWritten = 0, .FirstAsked = {},
                    .VolumeNames = {}, .Kept = {}, .MadeFiles = {}};
    FileSystemCalls calls = state.Real;
    calls.CreateFile = &EnvironmentCreateFile;
    calls.GetFileAttributes = &EnvironmentGetFileAttributes;
    calls.GetFileInformationByHandleEx = &EnvironmentGetFileInformationByHandleEx;
    calls.GetFileSecurity = &EnvironmentGetFileSecurity;
    calls.SetSecurityInfo = &EnvironmentSetSecurityInfo;
    calls.GetFinalPathNameByHandle = &EnvironmentGetFinalPathNameByHandle;
    calls.ReadFile = &EnvironmentReadFile;
    calls.WriteFile = &EnvironmentWriteFile;
    calls.FlushFileBuffers = &EnvironmentFlushFileBuffers;
    calls.DeviceIoControl = &EnvironmentDeviceIoControl;
    calls.SetFileInformationByHandle = &EnvironmentSetFileInformationByHandle;
    calls.FindFirstFileEx = &EnvironmentFindFirstFileEx;
    calls.DeleteFile = &EnvironmentDeleteFile;
    Active = &state;
    FBefore = ReplaceFileCalls(calls);
}

TestEnvironment::~TestEnvironment()
{
    ReplaceFileCalls(FBefore);
    Active = nullptr;
}

void EnterTestEnvironment()
{
    const std::string name = Utf8FromWide(Variable(L"MORVELLA_TEST_ENVIRONMENT"));
    std::vector<EnvironmentEntry> entries = name.empty() ? std::vector<EnvironmentEntry>{} : NamedEnvironment(name);
    const std::vector<EnvironmentEntry> own = ParseEnvironmentEntries(Utf8FromWide(Variable(L"MORVELLA_TEST_CALLS")));
    entries.insert(entries.end(), own.begin(), own.end());
    if (entries.empty())
        return;
    static std::unique_ptr<TestEnvironment> run;
    run = std::make_unique<TestEnvironment>(std::move(entries));
}
