#include "platform/TemporarySibling.h"

#include "platform/File.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <utility>

TEST(TemporarySibling, NamesReadBackOnlyInTheirOwnForm)
{
    const TemporaryOwner owner{4294967295u, 0x01dc6d1e2f3a4b5cu, 0x00a1b2c3d4e5f607u};
    const std::string name = TemporarySiblingName("settings.ini", owner, 7);
    EXPECT_EQ(name, "settings.ini.00a1b2c3d4e5f607-4294967295-01dc6d1e2f3a4b5c-7.tmp");
    const auto sibling = ParseTemporarySibling("settings.ini", name);
    ASSERT_TRUE(sibling);
    EXPECT_EQ(sibling->Owner, owner);
    EXPECT_EQ(sibling->Serial, 7u);

    // What an older release wrote says nothing of the machine.
    const auto older = ParseTemporarySibling("settings.ini", "settings.ini.12-01dc6d1e2f3a4b5c-7.tmp");
    ASSERT_TRUE(older);
    EXPECT_EQ(older->Owner, (TemporaryOwner{12, 0x01dc6d1e2f3a4b5cu, std::nullopt}));

    const std::string_view others[] = {
        "settings.ini",
        "settings.ini.tmp",
        "settings.ini.x",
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
        "settings.ini.a1b2c3d4e5f607-12-01dc6d1e2f3a4b5c-7.tmp",
        "settings.ini.00A1B2C3D4E5F607-12-01dc6d1e2f3a4b5c-7.tmp",
        "settings.ini.00a1b2c3d4e5f607-00a1b2c3d4e5f607-12-01dc6d1e2f3a4b5c-7.tmp",
        "settings.ini.00a1b2c3d4e5f607-12-01dc6d1e2f3a4b5c.tmp",
    };
    for (const std::string_view other : others)
        EXPECT_FALSE(ParseTemporarySibling("settings.ini", other)) << other;
}

// Who may remove a sibling: a run on the machine that made it, once the
// maker is over, and anyone once it is plainly old. On a folder that two
// machines share, one never removes the other's temporary a moment before
// its move, nor one whose name does not say the machine.
TEST(TemporarySibling, OnlyThisMachinesFinishedRunsOrPlainlyOldOnesAreRemoved)
{
    using std::chrono::seconds;
    constexpr std::uint64_t here = 0x1111, there = 0x2222;
    const auto running = [](const TemporaryOwner&) { return true; };
    const auto over = [](const TemporaryOwner&) { return false; };
    const auto unasked = [](const TemporaryOwner&) -> bool { throw std::logic_error("asked about another machine"); };
    const seconds young{1}, old = PlainlyOld, almostOld = PlainlyOld - seconds{1}, future{-3600};
    struct Case {
        std::optional<std::uint64_t> Machine;
        seconds Age;
        bool (*IsRunning)(const TemporaryOwner&);
        bool Removed;
    };
    const Case cases[] = {
        {here, young, over, true},         {here, young, running, false},      {here, almostOld, running, false},
        {here, old, running, true},        {here, future, over, true},         {here, future, running, false},
        {there, young, unasked, false},    {there, almostOld, unasked, false}, {there, old, unasked, true},
        {there, future, unasked, false},   {std::nullopt, young, unasked, false},
        {std::nullopt, old, unasked, true},
    };
    for (const Case& c : cases) {
        const TemporaryOwner owner{12, 34, c.Machine};
        EXPECT_EQ(MayRemoveSibling(owner, c.Age, TemporaryOwner{56, 78, here}, c.IsRunning), c.Removed)
            << (c.Machine ? std::to_string(*c.Machine) : "no machine") << ", " << c.Age.count() << " s old";
    }
    // One of the run's own is one whose move failed: it goes at once, though the run goes on.
    const TemporaryOwner self{56, 78, here};
    EXPECT_TRUE(MayRemoveSibling(self, young, self, running));
    EXPECT_FALSE(MayRemoveSibling(TemporaryOwner{56, 79, here}, young, self, running));
}

TEST(TemporarySibling, MachineNamesAreOneWhateverTheirCase)
{
    // Both ends of the alphabet, in either case, at either end of the name.
    const std::pair<std::string_view, std::string_view> same[] = {
        {"desktop-7q", "DESKTOP-7Q"}, {"pc-a", "PC-A"}, {"PC-a", "pc-A"}, {"pc-z", "PC-Z"},
        {"PC-z", "pc-Z"},             {"zeta-1", "ZETA-1"}, {"Zeta-Z", "zETA-z"}, {"host.corp.example.biz", "HOST.CORP.EXAMPLE.BIZ"},
    };
    for (const auto& [one, other] : same)
        EXPECT_EQ(MachineId(one), MachineId(other)) << one << " and " << other;
    EXPECT_NE(MachineId("DESKTOP-7Q"), MachineId("DESKTOP-7R"));
    EXPECT_NE(MachineId("PC-Z"), MachineId("PC-Y"));
    // The characters beside the letters are no letters.
    EXPECT_NE(MachineId("pc-{"), MachineId("PC-["));
    EXPECT_NE(MachineId("pc-`"), MachineId("PC-@"));
    EXPECT_NE(MachineId(""), MachineId("A"));
    EXPECT_EQ(ThisRun().Machine, ThisRun().Machine);
    EXPECT_TRUE(ThisRun().Machine);
}

TEST(TemporarySibling, ThisRunIsRunningAndAReusedIdIsNot)
{
    const TemporaryOwner run = ThisRun();
    EXPECT_NE(run.Started, 0u);
    EXPECT_TRUE(IsRunning(run));
    // The process id is in use, but the start stamp is one off, so the owner counts as an earlier
    // process whose id was given out again. Both must match.
    EXPECT_FALSE(IsRunning({run.Process, run.Started + 1, run.Machine}));
}

// A replacement tidies what a killed run left of the same file, and what an
// earlier replacement of this run could not move, and nothing else.
TEST(TemporarySibling, ReplacingRemovesOnlyTheLeftoversOfRunsThatAreOver)
{
    TestDirectory dir("leftovers 残り");
    const TemporaryOwner run = ThisRun();
    const TemporaryOwner over{run.Process, run.Started + 1, run.Machine};
    const TemporaryOwner elsewhere{run.Process, run.Started + 1, *run.Machine + 1};
    const std::string killed = TemporarySiblingName("settings.ini", over, 3);
    const std::string ownEarlier = TemporarySiblingName("settings.ini", run, 4000000000u);
    const std::string otherFile = TemporarySiblingName("pickeddate.txt", over, 3);
    const std::string otherMachine = TemporarySiblingName("settings.ini", elsewhere, 3);
    const std::vector<std::string> strangers = {"settings.ini.tmp", "settings.ini.1-2-3.tmp", "notes.txt",
                                                "settings.ini.bak"};
    for (const std::string& name : {killed, ownEarlier, otherFile, otherMachine})
        dir.Write(name, "[FormatConfig]\r\nSelected");
    for (const std::string& name : strangers)
        dir.Write(name, "keep");

    TFile::WriteAllText(dir.File("settings.ini"), "[FormatConfig]\r\nSelectedFormat=Format2\r\n", TUTF8Encoding(false));

    std::vector<std::string> expected = strangers;
    expected.insert(expected.end(), {otherFile, otherMachine, "settings.ini"});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Entries(), expected);
    for (const std::string& name : strangers)
        EXPECT_EQ(dir.Read(name), "keep");
}
