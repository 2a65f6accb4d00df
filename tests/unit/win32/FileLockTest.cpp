/*
 * Checks that FileLockName gives one name to every tested spelling of a path, and that a held
 * FileLock shuts out another thread. The helpers respell a path, and real folders on disk supply
 * the short names.
 */
#include "platform/FileLock.h"
#include "platform/win32/FileLockName.h"
#include "platform/win32/Unicode.h"

#include "tests/unit/TestDirectory.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <thread>

namespace {

// The call returns the length without the terminator, so the resize trims the buffer; a failure
// returns 0 and yields an empty string.
std::string ShortPath(const std::string& path)
{
    const std::wstring wide = WideFromUtf8(path);
    std::wstring shortPath(wide.size() + 1, L'\0');
    shortPath.resize(GetShortPathNameW(wide.c_str(), shortPath.data(), static_cast<DWORD>(shortPath.size())));
    return Utf8FromWide(shortPath);
}

std::string Replaced(std::string text, char from, char to)
{
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// Changes ASCII letters only, so the UTF-8 bytes of ü stay intact.
std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

}

// Every spelling of one settings file names one lock; another file or
// another folder names another.
TEST(FileLock, OneNameForEverySpellingOfTheFile)
{
    TestDirectory dir;
    const std::string folder = dir.File("Long Folder Name ü");
    std::filesystem::create_directories(PathFromUtf8(folder) / "sub");
    std::filesystem::create_directories(PathFromUtf8(dir.File("Long Folder Name 2")));
    const std::string file = folder + "\\settings.ini";
    const std::string shortFolder = ShortPath(folder);
    ASSERT_FALSE(shortFolder.empty());
    // Without short names on the volume the long path comes back, and the short spellings would
    // test nothing.
    ASSERT_NE(shortFolder, folder) << "no short name to try";

    const auto name = FileLockName(file);
    // Two empty results would compare equal, so the first must hold a name.
    ASSERT_TRUE(name);
    const std::string spellings[] = {
        Upper(file),
        Replaced(file, '\\', '/'),
        "\\\\?\\" + file,
        folder + "\\.\\settings.ini",
        folder + "\\sub\\..\\settings.ini",
        folder + "\\\\settings.ini",
        shortFolder + "\\settings.ini",
        shortFolder + "\\SETTINGS.INI",
    };
    for (const std::string& spelling : spellings)
        EXPECT_EQ(FileLockName(spelling), name) << spelling;

    const std::string others[] = {folder + "\\pickeddate.txt", dir.File("Long Folder Name 2") + "\\settings.ini",
                                  folder + "\\sub\\settings.ini"};
    for (const std::string& other : others)
        EXPECT_NE(FileLockName(other), name) << other;
}

TEST(FileLock, HeldUnderOneSpellingKeepsOutAnotherForABoundedTime)
{
    TestDirectory dir;
    const std::string file = dir.File("settings.ini");
    // Starts as true, so only a refused lock can make it false.
    bool heldElsewhere = true;
    {
        const FileLock lock(file);
        ASSERT_TRUE(lock.Held());
        // A mutex lets its own thread in again: ask from another one.
        std::thread([&] { heldElsewhere = FileLock(Upper(Replaced(file, '\\', '/'))).Held(); }).join();
    }
    EXPECT_FALSE(heldElsewhere);
    // The block's end released the lock, so another thread can now take it.
    std::thread([&] { heldElsewhere = FileLock(file).Held(); }).join();
    EXPECT_TRUE(heldElsewhere);
}
