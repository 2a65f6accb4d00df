#include "platform/TemporarySibling.h"

#include "platform/File.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

#include <limits>

TEST(TemporarySibling, NamesReadBackOnlyInTheirOwnForm)
{
    const TemporaryOwner owner{4294967295u, 0x01dc6d1e2f3a4b5cu};
    const std::string name = TemporarySiblingName("settings.ini", owner, 7);
    EXPECT_EQ(name, "settings.ini.4294967295-01dc6d1e2f3a4b5c-7.tmp");
    const auto sibling = ParseTemporarySibling("settings.ini", name);
    ASSERT_TRUE(sibling);
    EXPECT_EQ(sibling->Owner, owner);
    EXPECT_EQ(sibling->Serial, 7u);

    const std::string_view others[] = {
        "settings.ini",
        "settings.ini.tmp",
        "settings.ini.12-01dc6d1e2f3a4b5c.tmp",
        "settings.ini.12-01DC6D1E2F3A4B5C-7.tmp",
        "settings.ini.012-01dc6d1e2f3a4b5c-7.tmp",
        "settings.ini.+12-01dc6d1e2f3a4b5c-7.tmp",
        "settings.ini.12-1dc6d1e2f3a4b5c-7.tmp",
        "settings.ini.12-01dc6d1e2f3a4b5c-7.tmp.bak",
        "settings.ini.12-01dc6d1e2f3a4b5c-7-8.tmp",
        "settings.ini.99999999999-01dc6d1e2f3a4b5c-7.tmp",
        "xsettings.ini.12-01dc6d1e2f3a4b5c-7.tmp",
        "pickeddate.txt.12-01dc6d1e2f3a4b5c-7.tmp",
        "settings.ini12-01dc6d1e2f3a4b5c-7.tmp",
    };
    for (const std::string_view other : others)
        EXPECT_FALSE(ParseTemporarySibling("settings.ini", other)) << other;
}

TEST(TemporarySibling, ThisRunIsRunningAndAReusedIdIsNot)
{
    const TemporaryOwner run = ThisRun();
    EXPECT_NE(run.Started, 0u);
    EXPECT_TRUE(IsRunning(run));
    EXPECT_FALSE(IsRunning({run.Process, run.Started + 1}));
}

// A replacement tidies what a killed run left of the same file, and nothing else.
TEST(TemporarySibling, ReplacingRemovesOnlyTheLeftoversOfRunsThatAreOver)
{
    TestDirectory dir("leftovers 残り");
    const TemporaryOwner run = ThisRun();
    const TemporaryOwner over{run.Process, run.Started + 1};
    const std::string killed = TemporarySiblingName("settings.ini", over, 3);
    const std::string running = TemporarySiblingName("settings.ini", run, 4000000000u);
    const std::string otherFile = TemporarySiblingName("pickeddate.txt", over, 3);
    const std::vector<std::string> strangers = {"settings.ini.tmp", "settings.ini.1-2-3.tmp", "notes.txt",
                                                "settings.ini.bak"};
    for (const std::string& name : {killed, running, otherFile})
        dir.Write(name, "[FormatConfig]\r\nSelected");
    for (const std::string& name : strangers)
        dir.Write(name, "keep");

    TFile::WriteAllText(dir.File("settings.ini"), "[FormatConfig]\r\nSelectedFormat=Format2\r\n", TUTF8Encoding(false));

    std::vector<std::string> expected = strangers;
    expected.insert(expected.end(), {running, otherFile, "settings.ini"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
    for (const std::string& name : strangers)
        EXPECT_EQ(dir.Read(name), "keep");
}
