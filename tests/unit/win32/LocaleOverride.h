#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

// Sets one of the user's locale settings for one test and puts the old one
// back. Through SetLocaleInfoW, so that the process's own cache of the
// settings follows at once, as it does when the user changes them.
class LocaleOverride {
public:
    LocaleOverride(LCTYPE type, const wchar_t* value) : FType(type)
    {
        wchar_t old[128] = {};
        GetLocaleInfoW(LOCALE_USER_DEFAULT, FType, old, 128);
        FOld = old;
        EXPECT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, FType, value));
    }
    ~LocaleOverride() { SetLocaleInfoW(LOCALE_USER_DEFAULT, FType, FOld.c_str()); }
    LocaleOverride(const LocaleOverride&) = delete;
    LocaleOverride& operator=(const LocaleOverride&) = delete;

private:
    LCTYPE FType;
    std::wstring FOld;
};
