/*
 * Runs two text functions over tables of input and exact expected output, and streams the input on
 * failure to show which row broke.
 */
#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

TEST(ApplicationTitle, FileNameCutAtFirstFullStopThenLowerCased)
{
    // "MY.TOOL.exe" is cut to "MY" and becomes "My", while "morvella" keeps its small first
    // letter, so that letter is never raised. Full stops in directory names do not cut.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"C:\\Tools\\Morvella.exe", "Morvella"},
        {"C:\\Tools\\MY.TOOL.exe", "My"},
        {"C:\\Tools\\morvella.exe", "morvella"},
        {"C:\\Dots.In.Dir\\PICKER", "Picker"},
        {"D:/forward/slashes/Picker.exe", "Picker"},
        {"\\\\server\\share\\ÉTÉ.EXE", "Été"},
        {"C:\\Tools\\ÄPFEL BAUM.exe", "Äpfel baum"},
        {"C:\\Tools\\.hidden.exe", ""},
        {"Plain.exe", "Plain"},
    };
    for (const auto& [path, title] : cases)
        EXPECT_EQ(ApplicationTitle(path), title) << path;
}

TEST(ErrorBoxText, FullStopOnlyAfterCharactersSortingAfterIt)
{
    // '/' sorts just after '.' and gets a stop; '-', '%' and a line feed sort before it and get
    // none.
    const std::pair<std::string_view, std::wstring_view> cases[] = {
        {"", L""},
        {"Failed", L"Failed."},
        {"Done.", L"Done."},
        {"Why?", L"Why?."},
        {"path/", L"path/."},
        {"[C:\\x]", L"[C:\\x]."},
        {"a-", L"a-"},
        {"50%", L"50%"},
        {"line\n", L"line\n"},
        {"作成できません。", L"作成できません。."},
        {"ファイル", L"ファイル."},
    };
    for (const auto& [message, text] : cases)
        EXPECT_EQ(ErrorBoxText(message), text) << message;
}
