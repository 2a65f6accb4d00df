#include "platform/Path.h"
#include "platform/win32/LongPath.h"
#include "platform/win32/ReplacementNames.h"
#include "platform/win32/Unicode.h"

#include "core/Pick.h"
#include "core/Settings.h"

#include <gtest/gtest.h>

namespace {

// An exe folder of exactly length UTF-16 characters, in the spelling asked for.
std::string Folder(const std::string& root, std::size_t length, std::string_view separator)
{
    std::string folder = root + std::string(separator) + "日付 フォルダー";
    std::size_t wide = WideFromUtf8(folder).size();
    const std::string part = std::string(separator) + "folder abcd";
    while (wide + part.size() + 2 <= length) {
        folder += part;
        wide += part.size();
    }
    return folder + std::string(separator) + std::string(length - wide - 1, 'x');
}

// The rule: a name that reaches the limit carries the prefix and is final
// (no slash, no "." or ".." segment); any other stays under the limit.
void ExpectUsable(const std::wstring& name)
{
    SCOPED_TRACE(testing::PrintToString(Utf8FromWide(name)) + " (" + std::to_string(name.size()) + ")");
    if (!name.starts_with(L"\\\\?\\")) {
        EXPECT_LT(name.size(), LongPathFrom);
        return;
    }
    const std::wstring_view body = std::wstring_view(name).substr(4);
    EXPECT_EQ(body.find(L'/'), std::wstring_view::npos);
    EXPECT_EQ(body.find(L"\\.\\"), std::wstring_view::npos);
    EXPECT_EQ(body.find(L"\\..\\"), std::wstring_view::npos);
    EXPECT_GE(name.size(), LongPathFrom);
}

}

// Every name a pick hands to a file function, for exe folders around and past
// the limit: each is judged on its own length, a temporary name of the
// largest process id, start and serial included.
TEST(LongPath, EveryDerivedNameOfExeFoldersFrom200To320Characters)
{
    const TemporaryOwner widest{4294967295u, 0xffffffffffffffffu, 0xffffffffffffffffu};
    const struct {
        std::string Root;
        std::string_view Separator;
    } spellings[] = {{"C:", "\\"}, {"C:", "/"}, {"\\\\server\\share", "\\"}};
    for (const auto& spelling : spellings) {
        for (std::size_t length = 200; length <= 320; ++length) {
            const std::string folder = Folder(spelling.Root, length, spelling.Separator);
            ASSERT_EQ(WideFromUtf8(folder).size(), length);
            for (const std::string& path : {SettingsPath(folder), TPath::Combine(folder, PickedDateFileName)}) {
                const ReplacementNames names = NamesForReplacing(path, widest, 4294967295u);
                ExpectUsable(names.Target);
                ExpectUsable(names.Temporary);
                ExpectUsable(names.Leftovers);
                ExpectUsable(FileSystemPath(TPath::GetDirectoryName(path)));
                if (HasFailure())
                    return;
            }
        }
    }
}

TEST(LongPath, PrefixedNamesAreFinal)
{
    const std::string deep = "C:\\" + std::string(250, 'a');
    const std::pair<std::string, std::wstring> cases[] = {
        {deep + "\\b\\..\\.\\settings.ini", L"\\\\?\\" + WideFromUtf8(deep) + L"\\settings.ini"},
        {"C:/" + std::string(250, 'a') + "/settings.ini", L"\\\\?\\" + WideFromUtf8(deep) + L"\\settings.ini"},
        {"\\\\server\\share\\" + std::string(250, 'a') + "\\x.ini", L"\\\\?\\UNC\\server\\share\\" + std::wstring(250, L'a') + L"\\x.ini"},
        {"\\\\?\\" + deep + "\\x.ini", L"\\\\?\\" + WideFromUtf8(deep) + L"\\x.ini"},
        {"C:\\short\\..\\settings.ini", L"C:\\settings.ini"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(FileSystemPath(path), expected) << path;
}
