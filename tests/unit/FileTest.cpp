#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/Path.h"
#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

TEST(File, ExistsOnlyForFiles)
{
    TestDirectory dir;
    dir.Write("file.txt", "x");
    std::filesystem::create_directory(PathFromUtf8(dir.File("folder")));
    EXPECT_TRUE(TFile::Exists(dir.File("file.txt")));
    EXPECT_FALSE(TFile::Exists(dir.File("folder")));
    EXPECT_FALSE(TFile::Exists(dir.File("missing.txt")));
}

TEST(File, WriteAllTextReplacesTheWholeFileWithExactlyTheBytes)
{
    TestDirectory dir("日付 𝄞");
    dir.Write("pickeddate.txt", "an older and much longer content\r\n");
    TFile::WriteAllText(dir.File("pickeddate.txt"), "2026/10/06", TUTF8Encoding(false));
    EXPECT_EQ(dir.Read("pickeddate.txt"), "2026/10/06");
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"pickeddate.txt"});

    TFile::WriteAllText(dir.File("new.txt"), "年", TUTF8Encoding(true));
    EXPECT_EQ(dir.Read("new.txt"), "\xEF\xBB\xBF年");
}

TEST(File, FailureNamesTheFileAndLeavesNothingBehind)
{
    TestDirectory dir;
    const std::string path = dir.File("pickeddate.txt");
    std::filesystem::create_directory(PathFromUtf8(path));
    try {
        TFile::WriteAllText(path, "2026/10/06", TUTF8Encoding(false));
        FAIL() << "no exception";
    } catch (const EInOutError& error) {
        const std::string head = "ファイル \"" + path + "\" を作成できません。";
        const std::string tail = "\n[" + path + "]";
        ASSERT_GT(error.Message.size(), head.size() + tail.size());
        EXPECT_EQ(error.Message.substr(0, head.size()), head);
        EXPECT_EQ(error.Message.substr(error.Message.size() - tail.size()), tail);
        // The system's reason sits between the two.
        EXPECT_NE(error.Message[head.size()], '\r');
    }
    EXPECT_EQ(dir.Entries(), std::vector<std::string>{"pickeddate.txt"});
    EXPECT_TRUE(std::filesystem::is_empty(PathFromUtf8(path)));
}

TEST(File, MissingDirectoryFails)
{
    TestDirectory dir;
    EXPECT_THROW(TFile::WriteAllText(dir.File("no such dir") + "/pickeddate.txt", "x", TUTF8Encoding(false)),
                 EInOutError);
}

TEST(File, PathsLongerThanTheOldLimit)
{
    TestDirectory dir;
    std::string deep = dir.Path();
    while (deep.size() < 300)
        deep = TPath::Combine(deep, "長い名前のフォルダー 0123456789");
    std::filesystem::create_directories(PathFromUtf8(deep));
    const std::string path = TPath::Combine(deep, "pickeddate.txt");
    TFile::WriteAllText(path, "2026/10/06", TUTF8Encoding(false));
    EXPECT_TRUE(TFile::Exists(path));
    TFile::WriteAllText(path, "2027/01/02", TUTF8Encoding(false));
    std::ifstream in(PathFromUtf8(path), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "2027/01/02");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(PathFromUtf8(deep)), {}), 1);
}
