#pragma once

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

// A file the build made, by the path the build gave (its own platform's), as
// a path of the platform the tests run on: under Wine drive Z: is the Unix root.
inline std::wstring BuiltFile(std::string_view built)
{
    const int length = static_cast<int>(built.size());
    std::wstring path(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, built.data(), length, nullptr, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, built.data(), length, path.data(), static_cast<int>(path.size()));
    if (path.starts_with(L'/'))
        path.insert(0, L"Z:");
    std::ranges::replace(path, L'/', L'\\');
    return path;
}
