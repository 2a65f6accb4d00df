#include "platform/Locale.h"

#include "tests/unit/win32/LocaleOverride.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

TEST(LocaleWin32, SeparatorFollowsTheUsersSettingsAtOnce)
{
    const std::pair<const wchar_t*, std::string_view> cases[] = {
        {L"dd.MM.yyyy", "."}, {L"yyyy-MM-dd", "-"}, {L"yyyyMMdd", "/"}, {L"M/d/yyyy", "/"},
    };
    for (const auto& [format, separator] : cases) {
        const LocaleOverride override(LOCALE_SSHORTDATE, format);
        EXPECT_EQ(DateSeparator(), separator);
    }
}
