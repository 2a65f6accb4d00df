#include "platform/Path.h"

#include <gtest/gtest.h>

namespace {
const std::string Sep(1, static_cast<char>(std::filesystem::path::preferred_separator));
}

TEST(Path, GetDirectoryName)
{
    const std::string root = Sep == "\\" ? "C:\\" : "/";
    EXPECT_EQ(TPath::GetDirectoryName(root + "tools" + Sep + "Morvella.exe"), root + "tools");
    EXPECT_EQ(TPath::GetDirectoryName(root + "Morvella.exe"), root);
    EXPECT_EQ(TPath::GetDirectoryName(root + "日本 語" + Sep + "𝄞" + Sep + "x.exe"),
              root + "日本 語" + Sep + "𝄞");
    EXPECT_EQ(TPath::GetDirectoryName("Morvella.exe"), "");
}

TEST(Path, CombinePutsOneSeparator)
{
    EXPECT_EQ(TPath::Combine("dir", "pickeddate.txt"), "dir" + Sep + "pickeddate.txt");
    EXPECT_EQ(TPath::Combine("dir" + Sep, "pickeddate.txt"), "dir" + Sep + "pickeddate.txt");
    EXPECT_EQ(TPath::Combine("dir/", "pickeddate.txt"), "dir/pickeddate.txt");
    EXPECT_EQ(TPath::Combine("", "pickeddate.txt"), "pickeddate.txt");
}

TEST(Path, Utf8RoundTrip)
{
    const std::string name = "Mörvella 日付 𝄞.txt";
    EXPECT_EQ(Utf8FromPath(PathFromUtf8(name)), name);
    EXPECT_EQ(PathFromUtf8(name).filename(), PathFromUtf8(name));
}
