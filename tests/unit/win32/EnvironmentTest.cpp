#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "platform/File.h"
#include "platform/FileLock.h"
#include "platform/IniFile.h"
#include "platform/TemporarySibling.h"
#include "platform/win32/SystemCalls.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/Unicode.h"
#include "platform/win32/UniqueHandle.h"
#include "testbuild/TestEnvironment.h"
#include "tests/unit/TestDirectory.h"

#include <windows.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using Names = std::vector<std::string>;

namespace {

constexpr std::string_view OldDate = "2001/02/03";
constexpr std::string_view NewDate = "2026/10/06";

enum class State { Absent, Present, ReadOnly, Held };

const char* NameOf(State state)
{
    constexpr const char* names[] = {"absent", "present", "read-only", "held"};
    return names[static_cast<int>(state)];
}

// The date file beside the exe as a case starts it, for as long as it lives:
// held by a reader that shares nothing but reading, as a script or an
// editor may hold it.
class DateFile {
public:
    DateFile(const TestDirectory& dir, State state) : FPath(WideFromUtf8(dir.File("pickeddate.txt")))
    {
        if (state == State::Absent)
            return;
        dir.Write("pickeddate.txt", OldDate);
        if (state == State::ReadOnly) {
            EXPECT_TRUE(SetFileAttributesW(FPath.c_str(), FILE_ATTRIBUTE_READONLY));
        }
        if (state == State::Held)
            FHeld.reset(CreateFileW(FPath.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    }
    ~DateFile() { SetFileAttributesW(FPath.c_str(), FILE_ATTRIBUTE_NORMAL); }
    void Release() { FHeld.reset(); }

private:
    std::wstring FPath;
    UniqueFile FHeld;
};

// Replaces the date in the environment; the system's text for a refusal,
// nothing when the date was written.
std::optional<std::string> Replace(const TestDirectory& dir, std::vector<EnvironmentEntry> entries)
{
    const TestEnvironment environment(std::move(entries));
    try {
        TFile::WriteAllText(dir.File("pickeddate.txt"), NewDate, TUTF8Encoding(false));
        return std::nullopt;
    } catch (const EInOutError& error) {
        const std::string head = "ファイル \"" + dir.File("pickeddate.txt") + "\" を作成できません。";
        EXPECT_EQ(error.Message.substr(0, head.size()), head);
        return error.Message;
    }
}

// Written: the new date and nothing else. Refused: the old file exactly as
// it was (or still none). No temporary in either case.
void ExpectOutcome(const TestDirectory& dir, State state, bool written)
{
    if (written) {
        EXPECT_EQ(dir.Read("pickeddate.txt"), NewDate);
        EXPECT_EQ(dir.Entries(), Names{"pickeddate.txt"});
    } else if (state == State::Absent) {
        EXPECT_EQ(dir.Entries(), Names{});
    } else {
        EXPECT_EQ(dir.Read("pickeddate.txt"), OldDate);
        EXPECT_EQ(dir.Entries(), Names{"pickeddate.txt"});
    }
}

std::vector<EnvironmentEntry> Entries(std::string_view environment, std::string_view own = {})
{
    std::vector<EnvironmentEntry> entries = environment.empty() ? std::vector<EnvironmentEntry>{}
                                                                : NamedEnvironment(environment);
    const std::vector<EnvironmentEntry> more = ParseEnvironmentEntries(own);
    entries.insert(entries.end(), more.begin(), more.end());
    return entries;
}

}

// What a replacement of the date does in each place a script may keep the
// picker, with the date file absent, present, read-only, or held by a reader:
// written (W) or refused (R), never half-written, and no temporary left.
TEST(Environment, ReplacingTheDateInEachPlace)
{
    constexpr bool W = true, R = false;
    struct Row {
        std::string_view Environment;
        bool Absent, Present, ReadOnly, Held;
    };
    const Row rows[] = {
        {"", W, W, R, R}, // the local disk, as Wine has it
        {"share-change", W, W, R, R},
        {"share-read", R, R, R, R},
        {"drop-folder", R, R, R, R},
        {"fat32", W, W, R, R},
        {"onedrive", W, W, R, R},
        {"ramdisk", W, W, R, R},
        {"no-flush", W, W, R, R},
        {"scanner-50ms", W, W, R, R},
        {"scanner-2s", W, R, R, R}, // a scanner holds only a file that is there
        {"disk-fills", R, R, R, R},
        {"controlled-folder", R, R, R, R},
    };
    std::vector<std::string_view> covered;
    for (const Row& row : rows) {
        covered.push_back(row.Environment);
        for (const State state : {State::Absent, State::Present, State::ReadOnly, State::Held}) {
            SCOPED_TRACE(std::string(row.Environment.empty() ? "local disk" : row.Environment) + ", date file " +
                         NameOf(state));
            const bool expected = state == State::Absent    ? row.Absent
                                  : state == State::Present ? row.Present
                                  : state == State::ReadOnly ? row.ReadOnly
                                                             : row.Held;
            TestDirectory dir;
            DateFile date(dir, state);
            const std::optional<std::string> refusal = Replace(dir, Entries(row.Environment));
            date.Release();
            EXPECT_EQ(!refusal, expected) << refusal.value_or("written");
            ExpectOutcome(dir, state, !refusal);
        }
    }
    for (const std::string_view name : EnvironmentNames())
        EXPECT_NE(std::find(covered.begin(), covered.end(), name), covered.end()) << name << " has no row";
}

// Only a symbolic link is followed; every other reparse point is the file
// itself. A link is followed by its volume's GUID name where no drive letter
// names the volume, by the name it was opened by where a share refuses the
// normalized one (a folder on the way the user may not read), and refused
// where no name can be had.
TEST(Environment, OnlySymbolicLinksAreFollowed)
{
    constexpr bool W = true, R = false;
    struct Row {
        std::string_view Environment;
        std::string_view Entries;
        bool Written;
    };
    const Row rows[] = {
        {"ramdisk", "ReparseTag:always=IO_REPARSE_TAG_DEDUP", W},
        {"onedrive", "GetFinalPathNameByHandle:always=ERROR_PATH_NOT_FOUND", W},
        {"ramdisk", "ReparseTag:always=IO_REPARSE_TAG_SYMLINK", W},
        {"", "ReparseTag:always=IO_REPARSE_TAG_SYMLINK; GetFinalPathNameByHandle:normalized=ERROR_ACCESS_DENIED", W},
        {"", "ReparseTag:always=IO_REPARSE_TAG_SYMLINK; GetFinalPathNameByHandle:always=ERROR_PATH_NOT_FOUND", R},
        {"", "ReparseTag:always=IO_REPARSE_TAG_SYMLINK; GetFinalPathNameByHandle:always=ERROR_ACCESS_DENIED", R},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.Environment) + " " + std::string(row.Entries));
        TestDirectory dir;
        DateFile date(dir, State::Present);
        const std::optional<std::string> refusal = Replace(dir, Entries(row.Environment, row.Entries));
        EXPECT_EQ(!refusal, row.Written) << refusal.value_or("written");
        ExpectOutcome(dir, State::Present, !refusal);
    }
}

// What a file system, a share or a folder does not grant beside the date
// (the right to set the access list, the access list itself, a flush,
// encryption, compression) never fails it; a full disk, a name taken or a
// flush that did fail always does.
TEST(Environment, WhatAPlaceDoesNotGrantBesideTheDateNeverFailsIt)
{
    constexpr bool W = true, R = false;
    struct Row {
        std::string_view Entries;
        bool Written;
    };
    const Row rows[] = {
        {"CreateFile:write-dac=ERROR_ACCESS_DENIED", W},
        {"CreateFile:write-dac=ERROR_NOT_SUPPORTED", W},
        {"CreateFile:write-dac=ERROR_INVALID_PARAMETER", W},
        {"CreateFile:write-dac=ERROR_FILE_EXISTS", R},
        {"CreateFile:write-dac=ERROR_DISK_FULL", R},
        {"SetSecurityInfo:always=ERROR_ACCESS_DENIED", W},
        {"SetSecurityInfo:always=ERROR_INVALID_PARAMETER", W},
        {"FlushFileBuffers:always=ERROR_INVALID_FUNCTION", W},
        {"FlushFileBuffers:always=ERROR_NOT_SUPPORTED", W},
        {"FlushFileBuffers:always=ERROR_ACCESS_DENIED", R},
        {"FlushFileBuffers:always=ERROR_DISK_FULL", R},
        {"GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED; CreateFile:encrypted=ERROR_ACCESS_DENIED", W},
        {"GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED; CreateFile:encrypted=ERROR_NOT_SUPPORTED; "
         "CreateFile:write-dac=ERROR_NOT_SUPPORTED",
         W},
        {"GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED; CreateFile:encrypted=ERROR_DISK_FULL", R},
        {"GetFileAttributes:existing=FILE_ATTRIBUTE_COMPRESSED; DeviceIoControl:always=ERROR_INVALID_FUNCTION", W},
        {"GetFileAttributes:existing=FILE_ATTRIBUTE_COMPRESSED; DeviceIoControl:always=ERROR_ACCESS_DENIED", W},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Entries);
        TestDirectory dir;
        DateFile date(dir, State::Present);
        const std::optional<std::string> refusal = Replace(dir, Entries("", row.Entries));
        EXPECT_EQ(!refusal, row.Written) << refusal.value_or("written");
        ExpectOutcome(dir, State::Present, !refusal);
    }
}

// Another program holding the target for a moment (a scanner, a reader) is
// waited for, about 300 ms, and no longer; Windows refuses a rename over a
// file held open as access denied, a scanner's hold as a sharing violation.
TEST(Environment, ATargetHeldForAMomentIsWaitedForAndNoLonger)
{
    constexpr bool W = true, R = false;
    struct Row {
        int Held; // ms
        bool Written;
    };
    const Row rows[] = {{40, W}, {200, W}, {250, W}, {700, R}};
    for (const std::string_view error : {"ERROR_SHARING_VIOLATION", "ERROR_ACCESS_DENIED", "ERROR_LOCK_VIOLATION"}) {
        for (const Row& row : rows) {
            const std::string entry = "Rename:held-" + std::to_string(row.Held) + "ms=" + std::string(error);
            SCOPED_TRACE(entry);
            TestDirectory dir;
            DateFile date(dir, State::Present);
            const std::optional<std::string> refusal = Replace(dir, Entries("", entry));
            EXPECT_EQ(!refusal, row.Written) << refusal.value_or("written");
            ExpectOutcome(dir, State::Present, !refusal);
        }
    }
}

// An encrypted or compressed file stays so after a pick, the date file and
// the settings file alike, where the place grants it; a new file is plain.
// Wine keeps neither: the environment keeps them as NTFS does.
TEST(Environment, EncryptionAndCompressionAreKept)
{
    constexpr DWORD E = FILE_ATTRIBUTE_ENCRYPTED, C = FILE_ATTRIBUTE_COMPRESSED, Plain = 0;
    struct Row {
        std::string_view Environment;
        std::string_view Entries;
        DWORD Kept;
    };
    const Row rows[] = {
        {"", "", Plain},
        {"", "GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED", E},
        {"", "GetFileAttributes:existing=FILE_ATTRIBUTE_COMPRESSED", C},
        {"share-change", "GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED", E},
        {"share-change", "GetFileAttributes:existing=FILE_ATTRIBUTE_COMPRESSED", C},
        {"", "GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED; CreateFile:encrypted=ERROR_ACCESS_DENIED", Plain},
        {"", "GetFileAttributes:existing=FILE_ATTRIBUTE_COMPRESSED; DeviceIoControl:always=ERROR_INVALID_FUNCTION",
         Plain},
    };
    for (const Row& row : rows) {
        for (const State state : {State::Absent, State::Present}) {
            SCOPED_TRACE(std::string(row.Environment) + " " + std::string(row.Entries) + ", files " + NameOf(state));
            TestDirectory dir;
            if (state == State::Present) {
                dir.Write("pickeddate.txt", OldDate);
                dir.Write("settings.ini", "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
            }
            const TestEnvironment environment(Entries(row.Environment, row.Entries));
            TFile::WriteAllText(dir.File("pickeddate.txt"), NewDate, TUTF8Encoding(false));
            TIniFile(dir.File("settings.ini")).WriteString("FormatConfig", "SelectedFormat", "Format3");
            EXPECT_EQ(dir.Read("pickeddate.txt"), NewDate);
            EXPECT_EQ(dir.Read("settings.ini"), "[FormatConfig]\r\nSelectedFormat=Format3\r\n");
            EXPECT_EQ(dir.Entries(), (Names{"pickeddate.txt", "settings.ini"}));
            const DWORD expected = state == State::Present ? row.Kept : Plain;
            for (const char* name : {"pickeddate.txt", "settings.ini"})
                EXPECT_EQ(System().GetFileAttributes(WideFromUtf8(dir.File(name)).c_str()) & (E | C), expected)
                    << name;
        }
    }
}

namespace {

// The access list the date file has, and what was asked of SetSecurityInfo.
std::wstring OldAccessList;
struct SetAsked {
    std::wstring File;
    SE_OBJECT_TYPE Type;
    SECURITY_INFORMATION What;
    bool OthersNull;
    std::wstring AccessList;
};
std::vector<SetAsked> AskedToSet;

BOOL WINAPI OldFileSecurity(LPCWSTR, SECURITY_INFORMATION what, PSECURITY_DESCRIPTOR descriptor, DWORD size,
                            LPDWORD needed)
{
    PSECURITY_DESCRIPTOR made = nullptr;
    ULONG length = 0;
    if (what != DACL_SECURITY_INFORMATION ||
        !ConvertStringSecurityDescriptorToSecurityDescriptorW(OldAccessList.c_str(), SDDL_REVISION_1, &made, &length))
        return FALSE;
    const std::unique_ptr<void, decltype(&LocalFree)> owner(made, &LocalFree);
    *needed = length;
    if (size < length) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    std::copy_n(static_cast<const BYTE*>(made), length, static_cast<BYTE*>(descriptor));
    return TRUE;
}

std::wstring TextOf(PACL dacl)
{
    SECURITY_DESCRIPTOR descriptor{};
    wchar_t* text = nullptr;
    if (!InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
        !SetSecurityDescriptorDacl(&descriptor, TRUE, dacl, FALSE) ||
        !ConvertSecurityDescriptorToStringSecurityDescriptorW(&descriptor, SDDL_REVISION_1, DACL_SECURITY_INFORMATION,
                                                              &text, nullptr))
        return L"(unreadable)";
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(text, &LocalFree);
    return text;
}

// An access list in SDDL as TextOf writes its DACL.
std::wstring Normalized(const wchar_t* sddl)
{
    PSECURITY_DESCRIPTOR made = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl, SDDL_REVISION_1, &made, nullptr))
        return L"(unreadable)";
    const std::unique_ptr<void, decltype(&LocalFree)> owner(made, &LocalFree);
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    GetSecurityDescriptorDacl(made, &present, &dacl, &defaulted);
    return TextOf(dacl);
}

DWORD WINAPI RecordedSetSecurityInfo(HANDLE file, SE_OBJECT_TYPE type, SECURITY_INFORMATION what, PSID owner,
                                     PSID group, PACL dacl, PACL sacl)
{
    std::wstring name(32768, L'\0');
    name.resize(GetFinalPathNameByHandleW(file, name.data(), static_cast<DWORD>(name.size()), 0));
    AskedToSet.push_back({name, type, what, !owner && !group && !sacl, TextOf(dacl)});
    return ERROR_SUCCESS;
}

}

// The access list goes to the temporary as Windows carries one: the file's
// own entries, through SetSecurityInfo with the file's protection; the
// folder gives the inherited ones again, so a list of none but inherited
// entries is left to the folder.
TEST(Environment, TheAccessListIsCarriedWithTheFilesOwnEntries)
{
    struct Row {
        const wchar_t* Old;
        SECURITY_INFORMATION Protection; // 0: nothing asked
        const wchar_t* Carried;
    };
    const Row rows[] = {
        {L"D:P(A;;FR;;;WD)(A;;FA;;;SY)", PROTECTED_DACL_SECURITY_INFORMATION, L"D:(A;;FR;;;WD)(A;;FA;;;SY)"},
        {L"D:AI(A;;FA;;;BU)(A;ID;FA;;;SY)(A;ID;FA;;;BA)", UNPROTECTED_DACL_SECURITY_INFORMATION, L"D:(A;;FA;;;BU)"},
        {L"D:AI(D;;FW;;;WD)(A;ID;FA;;;SY)", UNPROTECTED_DACL_SECURITY_INFORMATION, L"D:(D;;FW;;;WD)"},
        {L"D:AI(A;ID;FA;;;SY)(A;ID;FA;;;BA)", 0, L""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(Utf8FromWide(row.Old));
        TestDirectory dir;
        dir.Write("pickeddate.txt", OldDate);
        OldAccessList = row.Old;
        AskedToSet.clear();
        SystemCalls calls = System();
        calls.GetFileSecurity = &OldFileSecurity;
        calls.SetSecurityInfo = &RecordedSetSecurityInfo;
        const SystemCalls before = ReplaceSystemCalls(calls);
        TFile::WriteAllText(dir.File("pickeddate.txt"), NewDate, TUTF8Encoding(false));
        ReplaceSystemCalls(before);
        ExpectOutcome(dir, State::Present, true);
        if (row.Protection == 0) {
            EXPECT_TRUE(AskedToSet.empty());
            continue;
        }
        ASSERT_EQ(AskedToSet.size(), 1u);
        const SetAsked& asked = AskedToSet.front();
        EXPECT_TRUE(asked.File.ends_with(L".tmp")) << Utf8FromWide(asked.File);
        EXPECT_EQ(asked.Type, SE_FILE_OBJECT);
        EXPECT_EQ(asked.What, DACL_SECURITY_INFORMATION | row.Protection);
        EXPECT_TRUE(asked.OthersNull);
        EXPECT_EQ(Utf8FromWide(asked.AccessList), Utf8FromWide(Normalized(row.Carried)));
    }
}

// A write that succeeds and takes nothing is a failure, not a loop.
TEST(Environment, AWriteThatMakesNoProgressFails)
{
    TestDirectory dir;
    DateFile date(dir, State::Present);
    const std::optional<std::string> refusal = Replace(dir, Entries("", "WriteFile:always=ERROR_SUCCESS"));
    ASSERT_TRUE(refusal);
    ExpectOutcome(dir, State::Present, false);
}

// A temporary that neither the handle nor its name could delete is this
// run's own: the next replacement takes it away.
TEST(Environment, ATemporaryThatCouldNotBeDeletedGoesWithTheNextReplacement)
{
    TestDirectory dir;
    DateFile date(dir, State::Present);
    ASSERT_TRUE(Replace(dir, Entries("", "Rename:always=ERROR_ACCESS_DENIED; Delete:always=ERROR_ACCESS_DENIED; "
                                         "DeleteFile:always=ERROR_ACCESS_DENIED")));
    EXPECT_EQ(dir.Entries().size(), 2u) << "the temporary stays for now";
    EXPECT_EQ(dir.Read("pickeddate.txt"), OldDate);

    EXPECT_FALSE(Replace(dir, {}));
    ExpectOutcome(dir, State::Present, true);
}

// A rename reported as failed although it took place (the answer lost on
// the network) leaves the new date, never neither: the temporary is deleted
// only while its handle still names it. A delete reported as failed after
// it took place leaves nothing behind either.
TEST(Environment, AnAnswerReportedAfterTheCallWasMadeKeepsADate)
{
    constexpr bool W = true, R = false;
    struct Row {
        std::string_view Entries;
        bool Written;
    };
    const Row rows[] = {
        {"Rename:done=ERROR_UNEXP_NET_ERR", W},
        {"Rename:done=ERROR_NETNAME_DELETED", W},
        // The handle cannot say its name: the temporary's name is free.
        {"Rename:done=ERROR_UNEXP_NET_ERR; GetFileInformationByHandleEx:always=ERROR_INVALID_PARAMETER", W},
        {"Rename:always=ERROR_ACCESS_DENIED; Delete:done=ERROR_ACCESS_DENIED", R},
        {"Rename:always=ERROR_ACCESS_DENIED; GetFileInformationByHandleEx:always=ERROR_INVALID_PARAMETER", R},
        {"WriteFile:done=ERROR_DISK_FULL", R},
        {"FlushFileBuffers:done=ERROR_DISK_FULL", R},
    };
    for (const Row& row : rows) {
        for (const State state : {State::Absent, State::Present}) {
            SCOPED_TRACE(std::string(row.Entries) + ", date file " + NameOf(state));
            TestDirectory dir;
            DateFile date(dir, state);
            const std::optional<std::string> refusal = Replace(dir, Entries("", row.Entries));
            EXPECT_EQ(!refusal, row.Written) << refusal.value_or("written");
            ExpectOutcome(dir, state, !refusal);
        }
    }
}

// Where neither the handle nor the temporary's name can tell whether the
// move took place, the pick is refused and keeps whichever date is there.
TEST(Environment, AMoveNobodyCanAccountForKeepsOneOfTheDates)
{
    TestDirectory dir;
    DateFile date(dir, State::Present);
    const std::optional<std::string> refusal =
        Replace(dir, Entries("", "Rename:done=ERROR_UNEXP_NET_ERR; GetFileAttributes:always=ERROR_ACCESS_DENIED; "
                                 "GetFileInformationByHandleEx:always=ERROR_INVALID_PARAMETER"));
    ASSERT_TRUE(refusal);
    EXPECT_EQ(dir.Read("pickeddate.txt"), NewDate);
    EXPECT_EQ(dir.Entries(), Names{"pickeddate.txt"});
}

TEST(Environment, EntriesReadAsWrittenAndAnythingElseIsRefused)
{
    EXPECT_EQ(ParseEnvironmentEntries(" CreateFile:write-dac=ERROR_ACCESS_DENIED ;Rename:held-50ms=32; "
                                      "ReparseTag:always=0x9000301A;"),
              (std::vector<EnvironmentEntry>{{"CreateFile", "write-dac", ERROR_ACCESS_DENIED},
                                             {"Rename", "held-50ms", ERROR_SHARING_VIOLATION},
                                             {"ReparseTag", "always", 0x9000301A}}));
    EXPECT_EQ(ParseEnvironmentEntries("GetLocalTime:always=2026-10-06; Rename:done=ERROR_UNEXP_NET_ERR; "
                                      "GetDpiForWindow:absent=ERROR_PROC_NOT_FOUND"),
              (std::vector<EnvironmentEntry>{{"GetLocalTime", "always", 46301},
                                             {"Rename", "done", ERROR_UNEXP_NET_ERR},
                                             {"GetDpiForWindow", "absent", ERROR_PROC_NOT_FOUND}}));
    EXPECT_EQ(ParseEnvironmentEntries("LresultFromObject:always=E_OUTOFMEMORY; "
                                      "AccessibleObjectFromWindow:always=0x80004005"),
              (std::vector<EnvironmentEntry>{{"LresultFromObject", "always", 0x8007000E},
                                             {"AccessibleObjectFromWindow", "always", 0x80004005}}));
    // The call's older name stands for it.
    EXPECT_EQ(ParseEnvironmentEntries("SetKernelObjectSecurity:always=ERROR_ACCESS_DENIED; "
                                      "SetKernelObjectSecurity:done=ERROR_NOT_SUPPORTED"),
              (std::vector<EnvironmentEntry>{{"SetSecurityInfo", "always", ERROR_ACCESS_DENIED},
                                             {"SetSecurityInfo", "done", ERROR_NOT_SUPPORTED}}));
    EXPECT_EQ(ParseEnvironmentEntries(""), std::vector<EnvironmentEntry>{});
    // Each refused entry, and what the refusal says was expected instead.
    const std::pair<std::string_view, std::string_view> unreadable[] = {
        {"CreateFile", "an entry is call:condition=answer"},
        {"CreateFile:write", "an entry is call:condition=answer"},
        {"CreateFile=5", "an entry is call:condition=answer"},
        {"CreateFile:write=5;Rename", "an entry is call:condition=answer"},
        {"Nothing:always=5", "\"Nothing\" is no call of the table; entries answer CreateFile, "},
        {"createfile:write=5", "\"createfile\" is no call of the table"},
        {"SetFileInformationByHandle:always=5", "\"SetFileInformationByHandle\" is no call of the table"},
        {"CreateFile:often=5", "CreateFile knows the conditions always, write, write-dac, delete, new"},
        {"Rename:held-ms=5", "Rename knows the conditions always, held-<n>ms, done"},
        {"Rename:held-50=5", "Rename knows the conditions always, held-<n>ms, done"},
        {"WriteFile:past-=5", "WriteFile knows the conditions always, past-<n>, done"},
        {"WriteFile:past-x=5", "WriteFile knows the conditions always, past-<n>, done"},
        {"ReadFile:done=5", "ReadFile knows the conditions always"},
        {"GetDpiForWindow:always=5", "GetDpiForWindow knows the conditions absent"},
        {"PausePoint:always=5", "PausePoint takes no entry"},
        {"CreateFile:write=NOPE", "CreateFile answers an error code, such as ERROR_ACCESS_DENIED, or a number"},
        {"CreateFile:write=", "CreateFile answers an error code"},
        {"GetLocalTime:always=46301", "GetLocalTime answers a day, such as 2026-10-06"},
        {"GetLocalTime:always=2026-02-29", "GetLocalTime answers a day"},
        {"GetLocalTime:always=1899-12-31", "GetLocalTime answers a day"},
        // An answer of S_OK, an error code or a positive number would be taken for an object served.
        {"LresultFromObject:always=ERROR_ACCESS_DENIED", "LresultFromObject answers a failing HRESULT, such as E_FAIL"},
        {"LresultFromObject:always=5", "LresultFromObject answers a failing HRESULT"},
        {"AccessibleObjectFromWindow:always=0", "AccessibleObjectFromWindow answers a failing HRESULT"},
        {"LresultFromObject:done=E_FAIL", "LresultFromObject knows the conditions always"},
        {"SetKernelObjectSecurity:often=5", "SetKernelObjectSecurity knows the conditions always, done"},
        {"SetKernelObjectSecurity:always=NOPE", "SetKernelObjectSecurity answers an error code"},
    };
    for (const auto& [entry, expected] : unreadable) {
        try {
            ParseEnvironmentEntries(std::string("CreateFile:write=5; ") + std::string(entry));
            ADD_FAILURE() << entry << " was read";
        } catch (const Exception& error) {
            const std::string head = "MORVELLA_TEST_CALLS: cannot read \"" +
                                     std::string(entry.substr(entry.rfind(';') == std::string_view::npos
                                                                  ? 0
                                                                  : entry.rfind(';') + 1)) +
                                     "\" (" + std::string(expected);
            EXPECT_TRUE(error.Message.starts_with(head)) << error.Message;
        }
    }
    for (const std::string_view name : EnvironmentNames())
        EXPECT_FALSE(NamedEnvironment(name).empty()) << name;
    try {
        NamedEnvironment("share");
        ADD_FAILURE() << "an unknown name was taken";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message.find("MORVELLA_TEST_ENVIRONMENT names no environment: \"share\""), 0u)
            << error.Message;
        EXPECT_NE(error.Message.find("share-change"), std::string::npos) << error.Message;
    }
}

namespace {

// Two clones of one machine: one NetBIOS name, two full DNS names. Both are
// nodes of one cluster, whose name a node's process may be given as its own.
constexpr std::wstring_view CloneName = L"PC-0123456789AB";
constexpr std::wstring_view FullName = L"pc-0123456789abcdef.sales.eu-west.corp.example.com.this-label-makes-it-long";
constexpr std::wstring_view ClusterName = L"cluster-01.sales.eu-west.corp.example.com";

BOOL WINAPI CloneComputerName(COMPUTER_NAME_FORMAT format, LPWSTR name, LPDWORD size)
{
    const std::wstring_view answer = format == ComputerNamePhysicalDnsFullyQualified ? FullName
                                     : format == ComputerNameDnsFullyQualified       ? ClusterName
                                                                                     : CloneName;
    if (*size <= answer.size()) {
        *size = static_cast<DWORD>(answer.size() + 1);
        SetLastError(ERROR_MORE_DATA);
        return FALSE;
    }
    std::copy(answer.begin(), answer.end(), name);
    name[answer.size()] = L'\0';
    *size = static_cast<DWORD>(answer.size());
    return TRUE;
}

}

// The machine in a temporary's name is the one name clones and a cluster's
// nodes do not share.
TEST(Environment, TheMachineIsNamedByItsFullDnsName)
{
    SystemCalls calls = System();
    calls.GetComputerNameEx = &CloneComputerName;
    const SystemCalls before = ReplaceSystemCalls(calls);
    const std::string name = ThisMachineName();
    ReplaceSystemCalls(before);
    EXPECT_EQ(name, Utf8FromWide(FullName));
}

// The grammar is the table's: one call of it each, in its order, and every
// call but the pause points (which MORVELLA_TEST_PAUSE holds) can be answered.
TEST(Environment, EveryCallOfTheTableCanBeAnswered)
{
    std::vector<std::string_view> table;
    ForEachSystemCall([&](std::string_view name, auto) { table.push_back(name); });
    for (const CallGrammar& call : EnvironmentGrammar())
        EXPECT_EQ(call.Conditions.empty(), call.Call == "PausePoint") << call.Call;
    for (const std::string_view call : {"CreateMutex", "GetComputerNameEx", "GetLocalTime", "SetTimer",
                                        "GetDpiForWindow", "SetDefaultDllDirectories", "Rename", "Delete",
                                        "SetSecurityInfo", "DeviceIoControl", "LresultFromObject",
                                        "AccessibleObjectFromWindow"})
        EXPECT_NE(std::find(table.begin(), table.end(), call), table.end()) << call;
}

// An entry written with the name the access list's call had before answers
// the call of the table that carries it now.
TEST(Environment, AnEntryNamingTheFormerAccessListCallAnswersTheTablesCall)
{
    {
        const TestEnvironment environment(ParseEnvironmentEntries("SetKernelObjectSecurity:always=ERROR_NOT_SUPPORTED"));
        EXPECT_EQ(System().SetSecurityInfo(nullptr, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                           nullptr, nullptr),
                  static_cast<DWORD>(ERROR_NOT_SUPPORTED));
    }
    EXPECT_NE(System().SetSecurityInfo(nullptr, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                                       nullptr),
              static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

namespace {

bool CanReplace(const TestDirectory& dir, std::string_view entries)
{
    return !Replace(dir, Entries("", entries));
}

}

// Entries answer the calls beyond the files: the clock on a given day, a lock
// that cannot be made, a machine whose name cannot be read, an older
// Windows. A pick goes on without the lock or the name, as on a machine that
// has neither.
TEST(Environment, EntriesAnswerTheClockTheLockTheMachineAndNewerWindows)
{
    {
        const TestEnvironment environment(ParseEnvironmentEntries("GetLocalTime:always=2031-02-28"));
        EXPECT_EQ(Date(), EncodeDate(2031, 2, 28));
        EXPECT_LT(Now() - Date(), 1.0);
        SYSTEMTIME time{};
        System().GetLocalTime(&time);
        EXPECT_EQ(time.wDayOfWeek, 5) << "a Friday";
    }
    {
        TestDirectory dir;
        const TestEnvironment environment(ParseEnvironmentEntries("CreateMutex:always=ERROR_ACCESS_DENIED"));
        EXPECT_FALSE(FileLock(dir.File("settings.ini")).Held());
        TIniFile settings(dir.File("settings.ini"));
        settings.WriteString("FormatConfig", "SelectedFormat", "Format3");
        EXPECT_EQ(dir.Read("settings.ini"), "[FormatConfig]\r\nSelectedFormat=Format3\r\n");
    }
    {
        TestDirectory dir;
        const TestEnvironment environment(ParseEnvironmentEntries("CreateMutex:done=ERROR_ACCESS_DENIED"));
        EXPECT_FALSE(FileLock(dir.File("settings.ini")).Held());
    }
    {
        TestDirectory dir;
        DateFile date(dir, State::Present);
        const TestEnvironment environment(ParseEnvironmentEntries("GetComputerNameEx:always=ERROR_NOT_ENOUGH_MEMORY"));
        EXPECT_EQ(ThisMachineName(), "");
    }
    {
        TestDirectory dir;
        DateFile date(dir, State::Present);
        EXPECT_TRUE(CanReplace(dir, "GetComputerNameEx:always=ERROR_NOT_ENOUGH_MEMORY"));
        ExpectOutcome(dir, State::Present, true);
    }
    {
        const TestEnvironment environment(ParseEnvironmentEntries(
            "GetDpiForWindow:absent=ERROR_PROC_NOT_FOUND; SetDefaultDllDirectories:absent=ERROR_PROC_NOT_FOUND; "
            "SetTimer:always=ERROR_NOT_ENOUGH_MEMORY"));
        EXPECT_EQ(System().GetDpiForWindow, nullptr);
        EXPECT_EQ(System().SetDefaultDllDirectories, nullptr);
        EXPECT_NE(System().AdjustWindowRectExForDpi, nullptr);
        SetLastError(0);
        EXPECT_EQ(System().SetTimer(nullptr, 0, 10, nullptr), 0u);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    }
    {
        // Asked for ten minutes, the timer rings at once.
        const TestEnvironment environment(ParseEnvironmentEntries("SetTimer:elapse=10"));
        const UINT_PTR timer = System().SetTimer(nullptr, 0, 600000, nullptr);
        ASSERT_NE(timer, 0u);
        const ULONGLONG start = GetTickCount64();
        MSG message{};
        bool rang = false;
        while (!rang && GetTickCount64() - start < 5000) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_TIMER);
            rang = PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE) && message.wParam == timer;
        }
        KillTimer(nullptr, timer);
        EXPECT_TRUE(rang);
    }
    EXPECT_NE(System().GetDpiForWindow, nullptr) << "the system's again";
}

// A refusal carries the system's code beside the text the failure box shows,
// which names the file and the system's words for that code.
TEST(Environment, ARefusalCarriesTheSystemsCode)
{
    const std::pair<std::string_view, DWORD> rows[] = {
        {"WriteFile:past-4=ERROR_DISK_FULL", ERROR_DISK_FULL},
        {"CreateFile:new=ERROR_ACCESS_DENIED", ERROR_ACCESS_DENIED},
        {"Rename:always=ERROR_WRITE_PROTECT", ERROR_WRITE_PROTECT},
        {"FlushFileBuffers:always=ERROR_WRITE_PROTECT", ERROR_WRITE_PROTECT},
    };
    for (const auto& [entries, code] : rows) {
        SCOPED_TRACE(std::string(entries));
        TestDirectory dir;
        DateFile date(dir, State::Present);
        const TestEnvironment environment(ParseEnvironmentEntries(entries));
        try {
            TFile::WriteAllText(dir.File("pickeddate.txt"), NewDate, TUTF8Encoding(false));
            ADD_FAILURE() << "written";
        } catch (const EInOutError& error) {
            EXPECT_EQ(error.ErrorCode, code);
            EXPECT_EQ(error.Message,
                      CannotCreateFileMessage(dir.File("pickeddate.txt"), SystemErrorText(code), "\r\n"));
        }
    }
    TestDirectory dir;
    const TestEnvironment environment(ParseEnvironmentEntries("WriteFile:always=ERROR_DISK_FULL"));
    try {
        TIniFile(dir.File("settings.ini")).WriteString("FormatConfig", "SelectedFormat", "Format2");
        ADD_FAILURE() << "written";
    } catch (const EIniFileException& error) {
        EXPECT_EQ(error.ErrorCode, static_cast<std::uint32_t>(ERROR_DISK_FULL));
        EXPECT_EQ(error.Message, CannotWriteIniMessage(dir.File("settings.ini")));
    }
}
