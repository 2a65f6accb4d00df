/*
 * Checks the step between settings.ini and the option rows: ReadStoredOption turns the file in a
 * directory into a row counted from 0, and StoreOption writes an option name through a TIniFile
 * that the caller made from SettingsPath. No file gives no row at all, while a file without a
 * usable name gives row 0.
 */
#include "core/Settings.h"

#include "platform/File.h"
#include "platform/Path.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

TEST(Settings, NoFileLeavesTheDesignAndCreatesNothing)
{
    TestDirectory dir;
    EXPECT_EQ(ReadStoredOption(dir.Path()), std::nullopt);
    // A directory of that name counts as no file, so the answer is nullopt and not row 0.
    std::filesystem::create_directory(PathFromUtf8(dir.File("settings.ini")));
    EXPECT_EQ(ReadStoredOption(dir.Path()), std::nullopt);
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"settings.ini"});
}

TEST(Settings, StoredNames)
{
    // Unlike section and key names, the value is compared with its case: Format4 gives row 3, but
    // format4 falls back to row 0.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"[FormatConfig]\r\nSelectedFormat=Format4\r\n", 3},
        {"[FormatConfig]\r\nSelectedFormat=format4\r\n", 0},
        {"[FormatConfig]\r\nSelectedFormat=Format5\r\n", 4},
        {"[FormatConfig]\r\nOther=Format5\r\n", 0},
        {"[Other]\r\nSelectedFormat=Format5\r\n", 0},
        {"", 0},
    };
    for (const auto& [content, row] : cases) {
        TestDirectory dir;
        dir.Write("settings.ini", content);
        EXPECT_EQ(ReadStoredOption(dir.Path()), row) << content;
    }
}

TEST(Settings, StoreThenRead)
{
    TestDirectory dir;
    {
        TIniFile settings(SettingsPath(dir.Path()));
        StoreOption(settings, "Format5");
    }
    EXPECT_EQ(ReadStoredOption(dir.Path()), 4u);
}

TEST(Settings, RefusedStoreIsSwallowed)
{
    TestDirectory dir;
    // The folder "missing" is never created, so the store must fail; the listing at the end shows
    // that the attempt did not create it either.
    TIniFile settings(SettingsPath(dir.File("missing")));
    StoreOption(settings, "Format5"); // noexcept: a throw would terminate the test
    EXPECT_TRUE(dir.Entries().empty());
}

// Past the old 260-character limit the settings are read and stored as the
// picked-date file is written.
TEST(Settings, StoredAndReadInAFolderPastTheOldLimit)
{
    TestDirectory dir;
    std::string deep = dir.Path();
    // ASCII, so that bytes count as characters.
    while (deep.size() < 300)
        deep = TPath::Combine(deep, "settings folder 0123456789");
    // The loop adds a separator and 26 characters at a time until the length reaches 300, so the
    // folder alone is past 260 before the file name is added. All its levels are made here at
    // once, because a store does not create folders.
    std::filesystem::create_directories(PathFromUtf8(deep));
    {
        TIniFile settings(SettingsPath(deep));
        StoreOption(settings, "Format4");
    }
    EXPECT_EQ(ReadStoredOption(deep), 3u);
    {
        TIniFile settings(SettingsPath(deep));
        StoreOption(settings, "Format2");
    }
    EXPECT_EQ(ReadStoredOption(deep), 1u);
    // The second store replaced the line of the first, so there is one section and one key.
    EXPECT_EQ(ReadFileBytes(SettingsPath(deep)), "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
}
