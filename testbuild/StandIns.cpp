#include "testbuild/StandIns.h"

#include "platform/DateTime.h"
#include "platform/win32/RenameRequest.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"

#include <winioctl.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <type_traits>

namespace {

// The table's name of the call in member.
template <auto Member>
constexpr std::string_view CallName()
{
    std::string_view found;
    ForEachSystemCall([&](std::string_view name, auto member) {
        if constexpr (std::is_same_v<decltype(member), decltype(Member)>)
            if (member == Member)
                found = name;
    });
    return found;
}

struct Made {
    std::wstring Name;
    DWORD Access;
};

// The entries in force, the calls they stand in front of, and what their
// conditions count.
struct InForce {
    std::vector<EnvironmentEntry> Entries;
    SystemCalls Real;
    std::wstring ClockFile;
    std::uint64_t BytesWritten = 0;
    std::map<std::wstring, ULONGLONG, std::less<>> FirstAsked;     // by call and name, for "held-"
    std::map<std::wstring, std::wstring, std::less<>> VolumeNames; // a volume's GUID name to its drive letter
    // Encryption and compression, which Wine keeps none of, by file name
    // once the environment knows the file; and the files it saw made.
    std::map<std::wstring, DWORD, std::less<>> Kept;
    std::map<HANDLE, Made> MadeFiles;
};

InForce* Active = nullptr;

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

// The first entry of the call in Member whose condition holds, by holds(condition).
template <auto Member, typename Holds>
const EnvironmentEntry* Matching(Holds holds)
{
    constexpr std::string_view call = CallName<Member>();
    static_assert(!call.empty(), "a call of the table");
    for (const EnvironmentEntry& entry : Active->Entries)
        if (entry.Call == call && holds(std::string_view(entry.Condition)))
            return &entry;
    return nullptr;
}

template <auto Member>
const EnvironmentEntry* Named(std::string_view condition)
{
    return Matching<Member>([&](std::string_view written) { return written == condition; });
}

template <auto Member>
const EnvironmentEntry* Always()
{
    return Named<Member>("always");
}

template <typename Result>
Result Refuse(const EnvironmentEntry& entry, Result failed)
{
    SetLastError(entry.Answer);
    return failed;
}

// "done": the call did what it does, and is then answered as failed.
template <auto Member>
BOOL Reported(BOOL result)
{
    if (const EnvironmentEntry* done = Named<Member>("done"); done && result)
        return Refuse(*done, FALSE);
    return result;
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

constexpr DWORD ChangingRights = GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED | FILE_WRITE_DATA | FILE_APPEND_DATA |
                                 FILE_WRITE_EA | FILE_WRITE_ATTRIBUTES | DELETE | WRITE_DAC | WRITE_OWNER;

HANDLE WINAPI StandInCreateFile(LPCWSTR name, DWORD access, DWORD share, LPSECURITY_ATTRIBUTES security,
                                DWORD disposition, DWORD flags, HANDLE templateFile)
{
    const bool creates = disposition == CREATE_NEW || disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS;
    const EnvironmentEntry* entry = Matching<&SystemCalls::CreateFile>([&](std::string_view condition) {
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
// by its name carries the answer's attributes. A file with a reparse tag
// carries the attribute that says so.
DWORD WINAPI StandInGetFileAttributes(LPCWSTR name)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::GetFileAttributes>())
        return Refuse(*entry, INVALID_FILE_ATTRIBUTES);
    const std::wstring file = Opened(name);
    DWORD attributes = Active->Real.GetFileAttributes(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return attributes;
    if (Always<&SystemCalls::ReparseTag>())
        attributes |= FILE_ATTRIBUTE_REPARSE_POINT;
    if (const EnvironmentEntry* existing = Named<&SystemCalls::GetFileAttributes>("existing"))
        attributes |= Active->Kept.try_emplace(file, existing->Answer).first->second;
    return attributes;
}

BOOL WINAPI StandInGetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION info)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::GetFileInformationByHandle>())
        return Refuse(*entry, FALSE);
    return Active->Real.GetFileInformationByHandle(file, info);
}

BOOL WINAPI StandInReparseTag(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info, DWORD size)
{
    if (!Active->Real.ReparseTag(file, kind, info, size))
        return FALSE;
    const EnvironmentEntry* tag = Always<&SystemCalls::ReparseTag>();
    if (tag && kind == FileAttributeTagInfo) {
        auto& attributes = *static_cast<FILE_ATTRIBUTE_TAG_INFO*>(info);
        if (!(attributes.FileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            attributes.FileAttributes |= FILE_ATTRIBUTE_REPARSE_POINT;
            attributes.ReparseTag = tag->Answer;
        }
    }
    return TRUE;
}

BOOL WINAPI StandInGetFileInformationByHandleEx(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info, DWORD size)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::GetFileInformationByHandleEx>())
        return Refuse(*entry, FALSE);
    return Active->Real.GetFileInformationByHandleEx(file, kind, info, size);
}

DWORD WINAPI StandInGetLongPathName(LPCWSTR name, LPWSTR longName, DWORD size)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::GetLongPathName>())
        return Refuse(*entry, DWORD{0});
    return Active->Real.GetLongPathName(Opened(name).c_str(), longName, size);
}

BOOL WINAPI StandInGetFileSecurity(LPCWSTR name, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR descriptor,
                                   DWORD size, LPDWORD needed)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::GetFileSecurity>())
        return Refuse(*entry, FALSE);
    return Active->Real.GetFileSecurity(Opened(name).c_str(), what, descriptor, size, needed);
}

// Answers with its error code, as SetSecurityInfo does.
DWORD WINAPI StandInSetSecurityInfo(HANDLE object, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID owner,
                                    PSID group, PACL dacl, PACL sacl)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::SetSecurityInfo>())
        return entry->Answer;
    const DWORD result = Active->Real.SetSecurityInfo(object, type, what, owner, group, dacl, sacl);
    const EnvironmentEntry* done = Named<&SystemCalls::SetSecurityInfo>("done");
    return done && result == ERROR_SUCCESS ? done->Answer : result;
}

DWORD WINAPI StandInGetFinalPathNameByHandle(HANDLE file, LPWSTR name, DWORD size, DWORD flags)
{
    const DWORD form = flags & (VOLUME_NAME_GUID | VOLUME_NAME_NT | VOLUME_NAME_NONE);
    const EnvironmentEntry* entry = Matching<&SystemCalls::GetFinalPathNameByHandle>([&](std::string_view condition) {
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

BOOL WINAPI StandInReadFile(HANDLE file, LPVOID buffer, DWORD size, LPDWORD read, LPOVERLAPPED overlapped)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::ReadFile>())
        return Refuse(*entry, FALSE);
    return Active->Real.ReadFile(file, buffer, size, read, overlapped);
}

// An answer of ERROR_SUCCESS is a write that succeeds and takes nothing.
BOOL WINAPI StandInWriteFile(HANDLE file, LPCVOID buffer, DWORD size, LPDWORD written, LPOVERLAPPED overlapped)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::WriteFile>()) {
        if (entry->Answer != ERROR_SUCCESS)
            return Refuse(*entry, FALSE);
        *written = 0;
        return TRUE;
    }
    std::uint64_t room = ~std::uint64_t{0};
    const EnvironmentEntry* full = Matching<&SystemCalls::WriteFile>([&](std::string_view condition) {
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
    return full ? Refuse(*full, FALSE) : Reported<&SystemCalls::WriteFile>(TRUE);
}

BOOL WINAPI StandInFlushFileBuffers(HANDLE file)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::FlushFileBuffers>())
        return Refuse(*entry, FALSE);
    return Reported<&SystemCalls::FlushFileBuffers>(Active->Real.FlushFileBuffers(file));
}

// A file the environment saw made is compressed as NTFS would, which Wine
// does not: only through a handle that may read and write, as the control
// code asks.
BOOL WINAPI StandInDeviceIoControl(HANDLE device, DWORD code, LPVOID in, DWORD inSize, LPVOID out, DWORD outSize,
                                   LPDWORD returned, LPOVERLAPPED overlapped)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::DeviceIoControl>())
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

// The rename over the target, to the name Wine opens.
BOOL WINAPI StandInRename(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info, DWORD size)
{
    if (kind != FileRenameInfo)
        return Active->Real.Rename(file, kind, info, size);
    const auto& asked = *static_cast<const FILE_RENAME_INFO*>(info);
    const std::wstring target = Opened(std::wstring_view(asked.FileName, asked.FileNameLength / sizeof(wchar_t)));
    const EnvironmentEntry* entry = Matching<&SystemCalls::Rename>([&](std::string_view condition) {
        return condition == "always" || Held(condition, L"Rename", target);
    });
    if (entry)
        return Refuse(*entry, FALSE);
    RenameRequest request(target, asked.ReplaceIfExists, asked.RootDirectory);
    if (!Active->Real.Rename(file, kind, request.Info(), request.Size()))
        return FALSE;
    // The file keeps what it carries under its new name.
    if (const auto made = Active->MadeFiles.find(file); made != Active->MadeFiles.end()) {
        Active->Kept[target] = Active->Kept[made->second.Name];
        Active->Kept.erase(made->second.Name);
        made->second.Name = target;
    }
    return Reported<&SystemCalls::Rename>(TRUE);
}

BOOL WINAPI StandInDelete(HANDLE file, FILE_INFO_BY_HANDLE_CLASS kind, LPVOID info, DWORD size)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::Delete>(); entry && kind == FileDispositionInfo)
        return Refuse(*entry, FALSE);
    return Reported<&SystemCalls::Delete>(Active->Real.Delete(file, kind, info, size));
}

HANDLE WINAPI StandInFindFirstFileEx(LPCWSTR pattern, FINDEX_INFO_LEVELS level, LPVOID found, FINDEX_SEARCH_OPS search,
                                     LPVOID filter, DWORD flags)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::FindFirstFileEx>())
        return Refuse(*entry, INVALID_HANDLE_VALUE);
    return Active->Real.FindFirstFileEx(Opened(pattern).c_str(), level, found, search, filter, flags);
}

BOOL WINAPI StandInFindNextFile(HANDLE search, LPWIN32_FIND_DATAW found)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::FindNextFile>())
        return Refuse(*entry, FALSE);
    return Active->Real.FindNextFile(search, found);
}

BOOL WINAPI StandInDeleteFile(LPCWSTR name)
{
    const std::wstring file = Opened(name);
    const EnvironmentEntry* entry = Matching<&SystemCalls::DeleteFile>([&](std::string_view condition) {
        return condition == "always" || Held(condition, L"DeleteFile", file);
    });
    if (entry)
        return Refuse(*entry, FALSE);
    return Reported<&SystemCalls::DeleteFile>(Active->Real.DeleteFile(file.c_str()));
}

HANDLE WINAPI StandInCreateMutex(LPSECURITY_ATTRIBUTES security, BOOL owned, LPCWSTR name)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::CreateMutex>())
        return Refuse(*entry, HANDLE{});
    const HANDLE mutex = Active->Real.CreateMutex(security, owned, name);
    if (const EnvironmentEntry* done = Named<&SystemCalls::CreateMutex>("done"); done && mutex) {
        CloseHandle(mutex);
        return Refuse(*done, HANDLE{});
    }
    return mutex;
}

BOOL WINAPI StandInGetComputerNameEx(COMPUTER_NAME_FORMAT format, LPWSTR name, LPDWORD size)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::GetComputerNameEx>())
        return Refuse(*entry, FALSE);
    return Active->Real.GetComputerNameEx(format, name, size);
}

// The local time as a date value, from the clock file: nothing where none is
// named or it holds none.
std::optional<TDateTime> ClockFileTime()
{
    if (Active->ClockFile.empty())
        return std::nullopt;
    const UniqueFile file(Active->Real.CreateFile(Active->ClockFile.c_str(), GENERIC_READ,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                                  OPEN_EXISTING, 0, nullptr));
    char text[64] = {};
    DWORD read = 0;
    if (!file || !Active->Real.ReadFile(file.get(), text, sizeof text - 1, &read, nullptr) || read == 0)
        return std::nullopt;
    return std::strtod(text, nullptr);
}

SYSTEMTIME LocalTimeOf(TDateTime moment)
{
    const DecodedDate day = DecodeDate(moment);
    const auto milliseconds =
        static_cast<std::uint64_t>(std::llround((moment - std::floor(moment)) * MillisecondsPerDay));
    SYSTEMTIME time{};
    time.wYear = static_cast<WORD>(day.Year);
    time.wMonth = static_cast<WORD>(day.Month);
    time.wDay = static_cast<WORD>(day.Day);
    time.wDayOfWeek = static_cast<WORD>(DayOfWeek(std::floor(moment)));
    time.wHour = static_cast<WORD>(milliseconds / 3600000);
    time.wMinute = static_cast<WORD>(milliseconds / 60000 % 60);
    time.wSecond = static_cast<WORD>(milliseconds / 1000 % 60);
    time.wMilliseconds = static_cast<WORD>(milliseconds % 1000);
    return time;
}

// A given day keeps the time of day of the clock it stands in for.
void WINAPI StandInGetLocalTime(LPSYSTEMTIME time)
{
    if (const EnvironmentEntry* day = Always<&SystemCalls::GetLocalTime>()) {
        Active->Real.GetLocalTime(time);
        const TDateTime of = day->Answer + (((time->wHour * 60.0 + time->wMinute) * 60.0 + time->wSecond) * 1000.0 +
                                            time->wMilliseconds) / MillisecondsPerDay;
        *time = LocalTimeOf(of);
        return;
    }
    if (const std::optional<TDateTime> set = ClockFileTime()) {
        *time = LocalTimeOf(*set);
        return;
    }
    Active->Real.GetLocalTime(time);
}

// "elapse": the timer rings after the answer's milliseconds, whatever it
// was asked to wait (midnight, say, in a second).
UINT_PTR WINAPI StandInSetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC function)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::SetTimer>())
        return Refuse(*entry, UINT_PTR{0});
    if (const EnvironmentEntry* entry = Named<&SystemCalls::SetTimer>("elapse"))
        elapse = entry->Answer;
    return Active->Real.SetTimer(window, id, elapse, function);
}

// MORVELLA_TEST_PAUSE names "step/n": the n-th time the step is reached, the
// event that MORVELLA_TEST_PAUSED_EVENT names is set and the process waits
// for the test to kill it.
void StandInPausePoint(PauseStep step) noexcept
{
    try {
        static std::map<PauseStep, int> reached;
        const int times = ++reached[step];
        if (EnvironmentVariable(L"MORVELLA_TEST_PAUSE") != WideFromUtf8(NameOf(step)) + L"/" + std::to_wstring(times))
            return;
        const UniqueKernelHandle paused(
            OpenEventW(EVENT_MODIFY_STATE, FALSE, EnvironmentVariable(L"MORVELLA_TEST_PAUSED_EVENT").c_str()));
        if (paused)
            SetEvent(paused.get());
    } catch (...) {
        return;
    }
    for (;;)
        Sleep(INFINITE);
}

// A failing HRESULT as LresultFromObject gives one: sign-extended, as its
// LRESULT carries it.
LRESULT WINAPI StandInLresultFromObject(REFIID interfaceId, WPARAM flags, LPUNKNOWN object)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::LresultFromObject>())
        return static_cast<HRESULT>(entry->Answer);
    return Active->Real.LresultFromObject(interfaceId, flags, object);
}

HRESULT WINAPI StandInAccessibleObjectFromWindow(HWND window, DWORD objectId, REFIID interfaceId, void** object)
{
    if (const EnvironmentEntry* entry = Always<&SystemCalls::AccessibleObjectFromWindow>()) {
        *object = nullptr;
        return static_cast<HRESULT>(entry->Answer);
    }
    return Active->Real.AccessibleObjectFromWindow(window, objectId, interfaceId, object);
}

// A function of a newer Windows that this one lacks.
template <auto Member>
void Absent(SystemCalls& calls)
{
    if (Named<Member>("absent"))
        calls.*Member = nullptr;
}

template <auto Member, auto StandIn>
void Replace(SystemCalls& calls)
{
    calls.*Member = StandIn;
}

struct StandIn {
    std::string_view Call;
    std::vector<std::string_view> Conditions;
    AnswerKind Answers;
    void (*Install)(SystemCalls& calls);
};

template <auto Member, auto Function>
StandIn Stand(std::vector<std::string_view> conditions, AnswerKind answers = AnswerKind::Code)
{
    return {CallName<Member>(), std::move(conditions), answers, &Replace<Member, Function>};
}

template <auto Member>
StandIn Missing()
{
    return {CallName<Member>(), {"absent"}, AnswerKind::Code, &Absent<Member>};
}

// Each call and the conditions its stand-in knows.
const std::vector<StandIn>& StandIns()
{
    using S = SystemCalls;
    static const std::vector<StandIn> all = {
        Stand<&S::CreateFile, &StandInCreateFile>({"always", "write", "write-dac", "delete", "new", "encrypted"}),
        Stand<&S::GetFileAttributes, &StandInGetFileAttributes>({"always", "existing"}),
        Stand<&S::GetFileInformationByHandle, &StandInGetFileInformationByHandle>({"always"}),
        Stand<&S::ReparseTag, &StandInReparseTag>({"always"}),
        Stand<&S::GetFileInformationByHandleEx, &StandInGetFileInformationByHandleEx>({"always"}),
        Stand<&S::GetLongPathName, &StandInGetLongPathName>({"always"}),
        Stand<&S::GetFinalPathNameByHandle, &StandInGetFinalPathNameByHandle>({"always", "dos", "guid", "normalized"}),
        Stand<&S::GetFileSecurity, &StandInGetFileSecurity>({"always"}),
        Stand<&S::SetSecurityInfo, &StandInSetSecurityInfo>({"always", "done"}),
        Stand<&S::ReadFile, &StandInReadFile>({"always"}),
        Stand<&S::WriteFile, &StandInWriteFile>({"always", "past-<n>", "done"}),
        Stand<&S::FlushFileBuffers, &StandInFlushFileBuffers>({"always", "done"}),
        Stand<&S::DeviceIoControl, &StandInDeviceIoControl>({"always"}),
        Stand<&S::Rename, &StandInRename>({"always", "held-<n>ms", "done"}),
        Stand<&S::Delete, &StandInDelete>({"always", "done"}),
        Stand<&S::FindFirstFileEx, &StandInFindFirstFileEx>({"always"}),
        Stand<&S::FindNextFile, &StandInFindNextFile>({"always"}),
        Stand<&S::DeleteFile, &StandInDeleteFile>({"always", "held-<n>ms", "done"}),
        Stand<&S::CreateMutex, &StandInCreateMutex>({"always", "done"}),
        Stand<&S::GetComputerNameEx, &StandInGetComputerNameEx>({"always"}),
        Stand<&S::GetLocalTime, &StandInGetLocalTime>({"always"}, AnswerKind::Day),
        Stand<&S::SetTimer, &StandInSetTimer>({"always", "elapse"}),
        Missing<&S::GetDpiForWindow>(),
        Missing<&S::AdjustWindowRectExForDpi>(),
        Missing<&S::GetSystemMetricsForDpi>(),
        Missing<&S::SetDefaultDllDirectories>(),
        Missing<&S::GetDpiForMonitor>(),
        Stand<&S::LresultFromObject, &StandInLresultFromObject>({"always"}, AnswerKind::Result),
        Stand<&S::AccessibleObjectFromWindow, &StandInAccessibleObjectFromWindow>({"always"}, AnswerKind::Result),
        // Held by MORVELLA_TEST_PAUSE rather than by an entry.
        Stand<&S::PausePoint, &StandInPausePoint>({}),
    };
    return all;
}

}

SystemCalls EnterStandIns(const SystemCalls& real, std::vector<EnvironmentEntry> entries, std::wstring clockFile)
{
    static InForce state;
    state = InForce{.Entries = std::move(entries), .Real = real, .ClockFile = std::move(clockFile), .BytesWritten = 0,
                    .FirstAsked = {}, .VolumeNames = {}, .Kept = {}, .MadeFiles = {}};
    Active = &state;
    SystemCalls calls = real;
    for (const StandIn& standIn : StandIns())
        standIn.Install(calls);
    return calls;
}

void LeaveStandIns() noexcept
{
    Active = nullptr;
}

const std::vector<CallGrammar>& StandInGrammar()
{
    static const std::vector<CallGrammar> grammar = [] {
        std::vector<CallGrammar> all;
        ForEachSystemCall([&](std::string_view name, auto) {
            CallGrammar call{.Call = name, .Conditions = {}, .Answers = AnswerKind::Code};
            for (const StandIn& standIn : StandIns())
                if (standIn.Call == name)
                    call = {.Call = name, .Conditions = standIn.Conditions, .Answers = standIn.Answers};
            all.push_back(std::move(call));
        });
        return all;
    }();
    return grammar;
}
