#include "platform/Locale.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Sets the user's short date format for one test and puts the old one back.
class ShortDateOverride {
public:
    explicit ShortDateOverride(const wchar_t* format)
    {
        wchar_t old[128] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, old, 128);
        FOld = old;
        EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format));
    }
    ~ShortDateOverride() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, FOld.c_str()); }

private:
    std::wstring FOld;
};

}

TEST(LocaleWin32, SeparatorFollowsTheUsersSettingsAtOnce)
{
    const std::pair<const wchar_t*, std::string_view> cases[] = {
        {L"dd.MM.yyyy", "."}, {L"yyyy-MM-dd", "-"}, {L"yyyyMMdd", "/"}, {L"M/d/yyyy", "/"},
    };
    for (const auto& [format, separator] : cases) {
        const ShortDateOverride override(format);
        EXPECT_EQ(DateSeparator(), separator);
    }
}
