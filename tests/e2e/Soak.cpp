#include "tests/e2e/Soak.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

int SoakRounds(int full)
{
    // The size asked first counts the terminating null; nothing when unset.
    std::wstring setting(GetEnvironmentVariableW(L"MORVELLA_SOAK", nullptr, 0), L'\0');
    if (!setting.empty()) {
        GetEnvironmentVariableW(L"MORVELLA_SOAK", setting.data(), static_cast<DWORD>(setting.size()));
        setting.pop_back();
    }
    int rounds = full;
    if (setting == L"quick")
        rounds = std::max(1, full / 10);
    else if (!setting.empty() && setting != L"full")
        ADD_FAILURE() << "MORVELLA_SOAK must be full or quick";
    testing::Test::RecordProperty("rounds", rounds);
    return rounds;
}
