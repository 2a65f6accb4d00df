#include "platform/File.h"

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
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

namespace {

constexpr const char* NoLinks = "no symbolic link could be made here: on Windows run as an administrator or in "
                                "developer mode; Wine's CreateSymbolicLinkW reports success and makes none";

// A link as the user makes it (mklink, ln -s); false when the system does not
// let this user, or does not make one.
bool MakeLink(const std::string& link, const std::string& target, bool folder)
{
    std::error_code error;
    if (folder)
        std::filesystem::create_directory_symlink(PathFromUtf8(target), PathFromUtf8(link), error);
    else
        std::filesystem::create_symlink(PathFromUtf8(target), PathFromUtf8(link), error);
    return !error && std::filesystem::is_symlink(PathFromUtf8(link));
}

void ExpectRefused(const std::string& path)
{
    try {
        TFile::WriteAllText(path, "2026/10/06", TUTF8Encoding(false));
        ADD_FAILURE() << "no refusal";
    } catch (const EInOutError& error) {
        const std::string head = "ファイル \"" + path + "\" を作成できません。";
        EXPECT_EQ(error.Message.substr(0, head.size()), head);
    }
}

}

// A link beside the exe stays a link: the file it names, in another folder,
// gets the text, replaced beside itself, and nothing is left in either folder.
TEST(File, ALinkStaysALinkAndTheFileItNamesGetsTheText)
{
    TestDirectory exe("exe"), elsewhere("elsewhere 別");
    elsewhere.Write("date.txt", "OLD");
    elsewhere.Write("options.ini", "[Other]\r\nKey=1\r\n");
    if (!MakeLink(exe.File("pickeddate.txt"), elsewhere.File("date.txt"), false))
        GTEST_SKIP() << NoLinks;
    ASSERT_TRUE(MakeLink(exe.File("settings.ini"), elsewhere.File("options.ini"), false));

    TFile::WriteAllText(exe.File("pickeddate.txt"), "2026/10/06", TUTF8Encoding(false));
    TIniFile(exe.File("settings.ini")).WriteString("FormatConfig", "SelectedFormat", "Format3");

    for (const char* name : {"pickeddate.txt", "settings.ini"})
        EXPECT_TRUE(std::filesystem::is_symlink(PathFromUtf8(exe.File(name)))) << name << " is still a link";
    EXPECT_EQ(elsewhere.Read("date.txt"), "2026/10/06");
    EXPECT_EQ(elsewhere.Read("options.ini"), "[Other]\r\nKey=1\r\n[FormatConfig]\r\nSelectedFormat=Format3\r\n");
    EXPECT_EQ(exe.Read("pickeddate.txt"), "2026/10/06");
    EXPECT_EQ(exe.Entries(), (std::vector<std::string>{"pickeddate.txt", "settings.ini"}));
    EXPECT_EQ(elsewhere.Entries(), (std::vector<std::string>{"date.txt", "options.ini"}));
}

// A link to nothing or to a folder gives the text nowhere: the pick is
// refused with the file's name, and the link and the folder stay as they were.
TEST(File, ALinkToNothingOrToAFolderIsRefused)
{
    TestDirectory exe("exe"), elsewhere("elsewhere");
    std::filesystem::create_directory(PathFromUtf8(elsewhere.File("folder")));
    elsewhere.Write("folder/inside.txt", "keep");
    if (!MakeLink(exe.File("pickeddate.txt"), elsewhere.File("missing.txt"), false))
        GTEST_SKIP() << NoLinks;
    ASSERT_TRUE(MakeLink(exe.File("folder.txt"), elsewhere.File("folder"), true));

    ExpectRefused(exe.File("pickeddate.txt"));
    ExpectRefused(exe.File("folder.txt"));

    EXPECT_TRUE(std::filesystem::is_symlink(PathFromUtf8(exe.File("pickeddate.txt"))));
    EXPECT_EQ(exe.Entries(), (std::vector<std::string>{"folder.txt", "pickeddate.txt"}));
    EXPECT_EQ(elsewhere.Entries(), (std::vector<std::string>{"folder"}));
    EXPECT_EQ(elsewhere.Read("folder/inside.txt"), "keep");
}
