#include "platform/Path.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
constexpr bool WindowsPaths = std::filesystem::path::preferred_separator == '\\';
const std::string Sep = WindowsPaths ? "\\" : "/";
}

TEST(Path, GetDirectoryName)
{
    const std::string root = WindowsPaths ? "C:\\" : "/";
    EXPECT_EQ(TPath::GetDirectoryName(root + "tools" + Sep + "Morvella.exe"), root + "tools");
    EXPECT_EQ(TPath::GetDirectoryName(root + "tools" + Sep + Sep + "Morvella.exe"), root + "tools");
    EXPECT_EQ(TPath::GetDirectoryName(root + "Morvella.exe"), root);
    EXPECT_EQ(TPath::GetDirectoryName(root + "日本 語" + Sep + "𝄞" + Sep + "x.exe"),
              root + "日本 語" + Sep + "𝄞");
    EXPECT_EQ(TPath::GetDirectoryName("Morvella.exe"), "");
    EXPECT_EQ(TPath::GetDirectoryName("dir/Morvella.exe"), "dir");
}

TEST(Path, WindowsRootsStay)
{
    if (!WindowsPaths)
        GTEST_SKIP() << "drive letters, shares and the \\\\?\\ prefix are Windows spellings";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"C:\\tools\\Morvella.exe", "C:\\tools"},
        {"C:/tools/Morvella.exe", "C:/tools"},
        {"C:\\Morvella.exe", "C:\\"},
        {"\\\\server\\share\\Morvella.exe", "\\\\server\\share\\"},
        {"\\\\server\\share\\tools\\Morvella.exe", "\\\\server\\share\\tools"},
        {"\\\\?\\C:\\Morvella.exe", "\\\\?\\C:\\"},
        {"\\\\?\\C:\\tools\\Morvella.exe", "\\\\?\\C:\\tools"},
        {"\\\\?\\UNC\\server\\share\\Morvella.exe", "\\\\?\\UNC\\server\\share\\"},
    };
    for (const auto& [path, directory] : cases)
        EXPECT_EQ(TPath::GetDirectoryName(path), directory) << path;
}

TEST(Path, CombinePutsOneSeparator)
{
    EXPECT_EQ(TPath::Combine("dir", "pickeddate.txt"), "dir" + Sep + "pickeddate.txt");
    EXPECT_EQ(TPath::Combine("dir" + Sep, "pickeddate.txt"), "dir" + Sep + "pickeddate.txt");
    EXPECT_EQ(TPath::Combine("dir/", "pickeddate.txt"), "dir/pickeddate.txt");
    EXPECT_EQ(TPath::Combine("", "pickeddate.txt"), "pickeddate.txt");
}
