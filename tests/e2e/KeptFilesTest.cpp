#include "tests/e2e/PickerFixture.h"

using Names = std::vector<std::wstring>;

// What the user set on the picker's files, which a pick must not undo.
class PickerKeeps : public PickerFixture {
protected:
    void Pick()
    {
        ASSERT_NO_FATAL_FAILURE(Launch());
        ASSERT_NO_FATAL_FAILURE(Input().Press({VK_RETURN}));
        ASSERT_EQ(Run().ExitCode(), 0u);
    }
};

// attrib +h +s +i on both files, then a pick: both are still so (under
// Wine, which keeps no "not content indexed", still hidden and system).
TEST_F(PickerKeeps, TheAttributesOfBothFiles)
{
    constexpr DWORD asked = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    WriteBytes(Run().PickedFile(), "OLD");
    WriteBytes(Run().SettingsFile(), "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    for (const auto& file : {Run().PickedFile(), Run().SettingsFile()})
        ASSERT_TRUE(SetFileAttributesW(file.c_str(), asked));
    const DWORD set = GetFileAttributesW(Run().PickedFile().c_str()) & asked;
    if (!(set & FILE_ATTRIBUTE_HIDDEN))
        GTEST_SKIP() << "this file system keeps no hidden attribute";

    ASSERT_NO_FATAL_FAILURE(Pick());

    EXPECT_EQ(ReadBytes(Run().PickedFile()), DateText(Run().Today(), "ymd", ""));
    EXPECT_EQ(ReadBytes(Run().SettingsFile()), "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    for (const auto& file : {Run().PickedFile(), Run().SettingsFile()})
        EXPECT_EQ(GetFileAttributesW(file.c_str()) & set, set) << file.string();
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
}

// Both files as links to another folder: they stay links, and the files they
// name get the date and the option.
TEST_F(PickerKeeps, LinksToAnotherFolder)
{
    const std::filesystem::path elsewhere = Run().Folder() / L"elsewhere";
    std::filesystem::create_directory(elsewhere);
    WriteBytes(elsewhere / L"date.txt", "OLD");
    WriteBytes(elsewhere / L"options.ini", "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    if (!CreateSymbolicLinkW(Run().PickedFile().c_str(), (elsewhere / L"date.txt").c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) ||
        !std::filesystem::is_symlink(Run().PickedFile()))
        GTEST_SKIP() << "no symbolic link could be made: on Windows run as an administrator or in developer mode; "
                        "Wine's CreateSymbolicLinkW reports success and makes none";
    ASSERT_TRUE(CreateSymbolicLinkW(Run().SettingsFile().c_str(), (elsewhere / L"options.ini").c_str(),
                                    SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE));

    ASSERT_NO_FATAL_FAILURE(Pick());

    for (const auto& file : {Run().PickedFile(), Run().SettingsFile()})
        EXPECT_TRUE(std::filesystem::is_symlink(file)) << file.string() << " is still a link";
    EXPECT_EQ(ReadBytes(elsewhere / L"date.txt"), DateText(Run().Today(), "ymd", ""));
    EXPECT_EQ(ReadBytes(elsewhere / L"options.ini"), "[FormatConfig]\r\nSelectedFormat=Format2\r\n");
    EXPECT_EQ(Run().CreatedFiles(), (Names{L"pickeddate.txt", L"settings.ini"}));
    EXPECT_EQ(EntriesOf(elsewhere), (Names{L"date.txt", L"options.ini"}));
}
