#pragma once

#include "platform/win32/UniqueHandle.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <string_view>

// A program of the build, by the path the build gave (its own platform's):
// under Wine drive Z: is the Unix root.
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

struct ModuleTraits {
    using Handle = HMODULE;
    static Handle Invalid() noexcept { return nullptr; }
    static void Close(Handle h) noexcept { FreeLibrary(h); }
};
using UniqueModule = UniqueHandle<ModuleTraits>;

// The program's resources, read as Windows reads them, without running it.
inline UniqueModule LoadResourcesOf(const std::wstring& exe)
{
    return UniqueModule(LoadLibraryExW(exe.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}
