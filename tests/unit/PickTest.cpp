/*
 * Runs RunPick against a real directory with a fixed Today, then checks what a pick leaves behind:
 * the outcome, the bytes of pickeddate.txt and the option in settings.ini. The fixture's Pick
 * fills in defaults so that a test names only what it varies, and Stored reads the option back
 * through a new TIniFile.
 */
#include "core/Pick.h"

#include "core/Settings.h"
#include "platform/Path.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

namespace {

// Exactly one box is checked. Rows count from 0 and stored names from 1, so Row(2) is stored as
// Format3; the row must lie within CheckStates.
constexpr CheckStates Row(std::size_t row)
{
    CheckStates checked{};
    checked[row] = true;
    return checked;
}

class PickTest : public testing::Test {
protected:
    PickOutcome Pick(TDateTime reported, CheckStates checked = Row(0), std::string separator = "/")
    {
        return RunPick({.ReportedDate = reported,
                        .Checked = checked,
                        .ExecutableDirectory = dir.Path(),
                        .Today = EncodeDate(2026, 12, 15),
                        .Separator = std::move(separator)});
    }
    std::string Stored() const { return TIniFile(SettingsPath(dir.Path())).ReadString("FormatConfig", "SelectedFormat", "<none>"); }

    // The blank and the non-ASCII name send each path of these tests through the UTF-8 handling.
    // GoogleTest builds a new fixture for each test, so no files carry over.
    TestDirectory dir{"pick ピック"};
};

}

TEST_F(PickTest, WritesTheDateAndStoresTheOption)
{
    const PickOutcome outcome = Pick(EncodeDate(2026, 10, 6), Row(2));
    EXPECT_TRUE(outcome.Terminate);
    EXPECT_EQ(outcome.Message, "");
    EXPECT_EQ(dir.Read("pickeddate.txt"), "2026-10-06");
    EXPECT_EQ(Stored(), "Format3");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pickeddate.txt", "settings.ini"}));
}

TEST_F(PickTest, SeparatorAndRowFour)
{
    EXPECT_TRUE(Pick(EncodeDate(2026, 10, 6), Row(3), ".").Terminate);
    EXPECT_EQ(dir.Read("pickeddate.txt"), "10.06.2026");
    EXPECT_EQ(Stored(), "Format4");
}

TEST_F(PickTest, NoDateOrAYearBefore1900WritesToday)
{
    // The limit is the year 1900: 1899-12-31 still gives way to Today and is written as
    // 2026/12/15, while 1900-01-01 below is written as reported.
    for (const TDateTime reported : {NoDate, EncodeDate(1899, 12, 31), EncodeDate(1, 1, 1)}) {
        EXPECT_TRUE(Pick(reported).Terminate);
        EXPECT_EQ(dir.Read("pickeddate.txt"), "2026/12/15") << reported;
    }
    EXPECT_TRUE(Pick(EncodeDate(1900, 1, 1)).Terminate);
    EXPECT_EQ(dir.Read("pickeddate.txt"), "1900/01/01");
}

TEST_F(PickTest, ReplacesALongerFileCompletely)
{
    // The old content is longer than the eight bytes of 20261006, so a leftover tail or mark would
    // show. The literal is split because a hex escape would otherwise take in the digits of 2020.
    dir.Write("pickeddate.txt", "\xEF\xBB\xBF" "2020/01/01 and some more text\r\n");
    EXPECT_TRUE(Pick(EncodeDate(2026, 10, 6), Row(1)).Terminate);
    EXPECT_EQ(dir.Read("pickeddate.txt"), "20261006");
}

TEST_F(PickTest, FailedWriteReportsAndStillStoresTheOption)
{
    dir.Write("settings.ini", "[Keep]\r\nme=1\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    // A directory with the file's name makes the write fail on every platform. The option must be
    // stored all the same, and the outcome must not ask to terminate.
    std::filesystem::create_directory(PathFromUtf8(dir.File("pickeddate.txt")));
    const PickOutcome outcome = Pick(EncodeDate(2026, 10, 6), Row(4));
    EXPECT_FALSE(outcome.Terminate);
    const std::string expectedStart = "ファイルの保存に失敗しました: ファイル \"" + dir.File("pickeddate.txt") + "\" を作成できません。";
    // Only the start is compared, so the text after it may vary.
    EXPECT_EQ(outcome.Message.substr(0, expectedStart.size()), expectedStart);
    EXPECT_EQ(Stored(), "Format5");
    EXPECT_EQ(dir.Read("settings.ini"), "[Keep]\r\nme=1\r\n[FormatConfig]\r\nSelectedFormat=Format5\r\n");
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"pickeddate.txt", "settings.ini"}));
}
