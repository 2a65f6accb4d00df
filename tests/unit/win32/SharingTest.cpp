#include "platform/Exceptions.h"
#include "platform/File.h"
#include "core/Pick.h"
#include "core/Settings.h"
#include "tests/unit/TestDirectory.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Unicode.h"

#include <gtest/gtest.h>

namespace {

// Another program holding the picked-date file open, as an editor or a
// script still reading it might.
UniqueFile HoldOpen(const std::string& path, DWORD share)
{
    UniqueFile file(CreateFileW(WideFromUtf8(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    EXPECT_TRUE(file) << GetLastError();
    return file;
}

}

TEST(Sharing, FileHeldWithoutSharingKeepsItsContent)
{
    TestDirectory dir("held 保持");
    dir.Write("pickeddate.txt", "2020/01/01");
    dir.Write("settings.ini", "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    PickOutcome outcome;
    {
        const UniqueFile held = HoldOpen(dir.File("pickeddate.txt"), 0);
        outcome = RunPick({.ReportedDate = EncodeDate(2026, 10, 6),
                           .Checked = {false, false, true, false, false},
                           .ExecutableDirectory = dir.Path(),
                           .Today = EncodeDate(2026, 12, 15),
                           .Separator = "/"});
    }
    EXPECT_FALSE(outcome.Terminate);
    const std::string expected = "ファイルの保存に失敗しました: ファイル \"" + dir.File("pickeddate.txt") + "\" を作成できません。";
    EXPECT_EQ(outcome.Message.substr(0, expected.size()), expected);
    EXPECT_EQ(dir.Read("pickeddate.txt"), "2020/01/01");
    EXPECT_EQ(ReadStoredOption(dir.Path()), 2u);
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pickeddate.txt", "settings.ini"}));
}

TEST(Sharing, ReadOnlyFileIsRefusedAsWindowsDoes)
{
    TestDirectory dir;
    dir.Write("pickeddate.txt", "2020/01/01");
    const std::wstring path = WideFromUtf8(dir.File("pickeddate.txt"));
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_THROW(TFile::WriteAllText(dir.File("pickeddate.txt"), "2026/10/06", TUTF8Encoding(false)), EInOutError);
    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(dir.Read("pickeddate.txt"), "2020/01/01");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"pickeddate.txt"});
}

// Settings held by another program cannot be read or written: the window
// opens with the first option and the pick still writes the date.
TEST(Sharing, SettingsHeldWithoutSharing)
{
    TestDirectory dir;
    const std::string settings = "[FormatConfig]\r\nSelectedFormat=Format4\r\n";
    dir.Write("settings.ini", settings);
    PickOutcome outcome;
    {
        const UniqueFile held = HoldOpen(dir.File("settings.ini"), 0);
        EXPECT_EQ(ReadStoredOption(dir.Path()), 0u);
        outcome = RunPick({.ReportedDate = EncodeDate(2026, 10, 6),
                           .Checked = {false, false, true, false, false},
                           .ExecutableDirectory = dir.Path(),
                           .Today = EncodeDate(2026, 12, 15),
                           .Separator = "/"});
    }
    EXPECT_TRUE(outcome.Terminate) << outcome.Message;
    EXPECT_EQ(dir.Read("pickeddate.txt"), "2026-10-06");
    EXPECT_EQ(dir.Read("settings.ini"), settings);
}
