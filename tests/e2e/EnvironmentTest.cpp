#include "testbuild/TestEnvironment.h"
#include "tests/e2e/EnvironmentOverride.h"
#include "tests/e2e/PickerFixture.h"

#include <windows.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;
using Names = std::vector<std::wstring>;

namespace {

const Lines StoredBefore = {"[FormatConfig]", "SelectedFormat=Format2"};
const Lines StoredByThePick = {"[FormatConfig]", "SelectedFormat=Format3"};
constexpr std::string_view OldDate = "2001/02/03";

struct Place {
    const char* Name;
    const wchar_t* Environment;
    const wchar_t* Calls; // entries of the case's own after the environment's
    bool Written;         // the date; else the failure box
    bool Stored;          // the option, silently either way
};

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.Name;
}

}

// The test build in each place a script may keep the picker, both files
// there from an earlier run: what the script then sees.
class PickerEnvironment : public PickerFixture, public testing::WithParamInterface<Place> {
protected:
    PickerEnvironment() { Run().UseExe(MORVELLA_TEST_HOOKS_EXE); }
};

TEST_P(PickerEnvironment, WritesTheDateOrShowsTheFailureBoxAndLeavesNoTemporary)
{
    const Place& place = GetParam();
    WriteBytes(Run().PickedFile(), OldDate);
    WriteBytes(Run().SettingsFile(), "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    const EnvironmentOverride environment(L"MORVELLA_TEST_ENVIRONMENT", place.Environment);
    const EnvironmentOverride calls(L"MORVELLA_TEST_CALLS", place.Calls);
    ASSERT_NO_FATAL_FAILURE(Launch());
    ASSERT_NO_FATAL_FAILURE(Input().Choose(rbFormat3));
    const CalendarDay day = DayThisMonth(6);
    ASSERT_NO_FATAL_FAILURE(Input().ClickDay(day));

    if (place.Written) {
        EXPECT_EQ(Run().ExitCode(), 0u);
        EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(DateOf(day), "ymd", "-"));
    } else {
        HWND box = nullptr;
        ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
        const std::wstring message = Boxes().Text(box);
        EXPECT_TRUE(message.starts_with(FailurePrefix)) << testing::PrintToString(message);
        EXPECT_NE(message.find(L"pickeddate.txt"), std::wstring::npos) << testing::PrintToString(message);
        EXPECT_EQ(ReadBytes(Run().PickedFile()), OldDate);
        ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
        ASSERT_NO_FATAL_FAILURE(Input().CloseWithTitleBarButton());
        EXPECT_EQ(Run().ExitCode(), 0u);
        EXPECT_EQ(ReadBytes(Run().PickedFile()), OldDate);
    }
    EXPECT_EQ(Run().SettingsLines(), place.Stored ? StoredByThePick : StoredBefore);
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}

INSTANTIATE_TEST_SUITE_P(
    , PickerEnvironment,
    testing::Values(Place{"ShareWithChangePermission", L"share-change", L"", true, true},
                    Place{"ReadOnlyShare", L"share-read", L"", false, false},
                    Place{"DropFolder", L"drop-folder", L"", false, false},
                    Place{"Fat32Stick", L"fat32", L"", true, true},
                    Place{"OneDriveFolder", L"onedrive", L"", true, true},
                    Place{"RamDisk", L"ramdisk", L"", true, true},
                    // A deduplicated file on a volume without a drive letter: no link to follow.
                    Place{"RamDiskDeduplicatedFiles", L"ramdisk", L"ReparseTag:always=IO_REPARSE_TAG_DEDUP", true,
                          true},
                    Place{"RamDiskLinks", L"ramdisk", L"ReparseTag:always=IO_REPARSE_TAG_SYMLINK", true, true},
                    Place{"LinksWithoutAName", L"",
                          L"ReparseTag:always=IO_REPARSE_TAG_SYMLINK; "
                          L"GetFinalPathNameByHandle:always=ERROR_PATH_NOT_FOUND",
                          false, false},
                    Place{"FileSystemWithoutFlush", L"no-flush", L"", true, true},
                    Place{"FlushNotSupported", L"", L"FlushFileBuffers:always=ERROR_NOT_SUPPORTED", true, true},
                    // Access lists that cannot be set on a new file, refused when asked for or when set.
                    Place{"NoRightToSetAccessLists", L"", L"CreateFile:write-dac=ERROR_NOT_SUPPORTED", true, true},
                    Place{"AccessListsRefused", L"", L"SetSecurityInfo:always=ERROR_ACCESS_DENIED", true, true},
                    // Encrypted files where a new file cannot be (no EFS here), compressed ones
                    // where a new file cannot be compressed.
                    Place{"EncryptedFilesWithoutEncryption", L"",
                          L"GetFileAttributes:existing=FILE_ATTRIBUTE_ENCRYPTED; "
                          L"CreateFile:encrypted=ERROR_ACCESS_DENIED",
                          true, true},
                    Place{"CompressedFilesWithoutCompression", L"",
                          L"GetFileAttributes:existing=FILE_ATTRIBUTE_COMPRESSED; "
                          L"DeviceIoControl:always=ERROR_INVALID_FUNCTION",
                          true, true},
                    // A reader holding the file open: Windows refuses the rename over it as access denied.
                    Place{"ReaderFor200ms", L"", L"Rename:held-200ms=ERROR_ACCESS_DENIED", true, true},
                    Place{"ScannerFor50ms", L"scanner-50ms", L"", true, true},
                    Place{"ScannerFor2s", L"scanner-2s", L"", false, false},
                    Place{"DiskThatFills", L"disk-fills", L"", false, false},
                    Place{"ControlledFolderAccess", L"controlled-folder", L"", false, false},
                    // The answer to a rename that took place lost on the network.
                    Place{"RenameAnsweredAsFailedAfterItTookPlace", L"", L"Rename:done=ERROR_UNEXP_NET_ERR", true, true},
                    Place{"RenameAnsweredAsFailedWhereTheHandleCannotSayItsName", L"",
                          L"Rename:done=ERROR_UNEXP_NET_ERR; GetFileInformationByHandleEx:always=ERROR_INVALID_PARAMETER",
                          true, true},
                    Place{"LockThatCannotBeMade", L"", L"CreateMutex:always=ERROR_ACCESS_DENIED", true, true},
                    Place{"MachineNameThatCannotBeRead", L"", L"GetComputerNameEx:always=ERROR_NOT_ENOUGH_MEMORY",
                          true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

struct BadEnvironment {
    const char* Name;
    const wchar_t* Environment;
    const wchar_t* Calls;
    const wchar_t* Says;
};

void PrintTo(const BadEnvironment& bad, std::ostream* out)
{
    *out << bad.Name;
}

// An environment the test build cannot take ends it at the start, saying why.
class PickerEnvironmentRefused : public PickerFixture, public testing::WithParamInterface<BadEnvironment> {
protected:
    PickerEnvironmentRefused() { Run().UseExe(MORVELLA_TEST_HOOKS_EXE); }
};

TEST_P(PickerEnvironmentRefused, AtTheStartWithAClearMessage)
{
    const EnvironmentOverride environment(L"MORVELLA_TEST_ENVIRONMENT", GetParam().Environment);
    const EnvironmentOverride calls(L"MORVELLA_TEST_CALLS", GetParam().Calls);
    Start();
    HWND box = nullptr;
    ASSERT_NO_FATAL_FAILURE(Boxes().WaitForOne(box));
    const std::wstring message = Boxes().Text(box);
    EXPECT_TRUE(message.starts_with(GetParam().Says)) << testing::PrintToString(message);
    ASSERT_NO_FATAL_FAILURE(Boxes().PressOk(box));
    EXPECT_EQ(Run().ExitCode(), static_cast<DWORD>(RefusedEnvironmentExitCode)) << "a script tells it from a close";
    EXPECT_EQ(Run().CreatedFiles(), Names{});
}

INSTANTIATE_TEST_SUITE_P(
    , PickerEnvironmentRefused,
    testing::Values(BadEnvironment{"UnknownName", L"share", L"",
                                   L"MORVELLA_TEST_ENVIRONMENT names no environment: \"share\" (there are "
                                   L"share-change, share-read, drop-folder, fat32, onedrive, ramdisk, no-flush, "
                                   L"scanner-50ms, scanner-2s, disk-fills, controlled-folder)"},
                    BadEnvironment{"UnreadableEntry", L"fat32", L"CreateFile:write=ERROR_ACCESS_DENIED; Rename",
                                   L"MORVELLA_TEST_CALLS: cannot read \"Rename\" (an entry is call:condition=answer"},
                    BadEnvironment{"EntryNamingNoCall", L"", L"SetFileInformationByHandle:always=5",
                                   L"MORVELLA_TEST_CALLS: cannot read \"SetFileInformationByHandle:always=5\" "
                                   L"(\"SetFileInformationByHandle\" is no call of the table; entries answer CreateFile, "},
                    BadEnvironment{"ConditionTheCallDoesNotKnow", L"", L"Rename:sometimes=ERROR_ACCESS_DENIED",
                                   L"MORVELLA_TEST_CALLS: cannot read \"Rename:sometimes=ERROR_ACCESS_DENIED\" "
                                   L"(Rename knows the conditions always, held-<n>ms, done)"},
                    BadEnvironment{"ClockAnsweredWithoutADay", L"", L"GetLocalTime:always=ERROR_ACCESS_DENIED",
                                   L"MORVELLA_TEST_CALLS: cannot read \"GetLocalTime:always=ERROR_ACCESS_DENIED\" "
                                   L"(GetLocalTime answers a day, such as 2026-10-06)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The shipped program knows no environment: neither the variables nor a
// name or call of one is in it, and the test build has each.
TEST(ShippedEnvironment, CarriesNone)
{
    const auto shipped = ReadBytes(BuiltFile(MORVELLA_EXE));
    const auto hooked = ReadBytes(BuiltFile(MORVELLA_TEST_HOOKS_EXE));
    ASSERT_TRUE(shipped && hooked);
    for (const std::wstring_view variable : {L"MORVELLA_TEST_ENVIRONMENT", L"MORVELLA_TEST_CALLS"}) {
        const std::string marker(reinterpret_cast<const char*>(variable.data()), variable.size() * sizeof(wchar_t));
        EXPECT_EQ(shipped->find(marker), std::string::npos) << testing::PrintToString(std::wstring(variable));
        EXPECT_NE(hooked->find(marker), std::string::npos) << testing::PrintToString(std::wstring(variable));
    }
    for (const std::string_view marker : {"share-change", "share-read", "drop-folder", "fat32", "onedrive", "ramdisk",
                                          "no-flush", "scanner-50ms", "scanner-2s", "disk-fills", "controlled-folder",
                                          "ReparseTag", "CreateFile:write-dac", "held-<n>ms", "is no call of the table"}) {
        EXPECT_EQ(shipped->find(marker), std::string::npos) << marker;
        EXPECT_NE(hooked->find(marker), std::string::npos) << marker;
    }
}
