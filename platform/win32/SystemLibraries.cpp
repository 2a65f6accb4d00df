#include "platform/win32/SystemLibraries.h"

#include <string>

// Elsewhere than where the search flags are known only a full path keeps the
// search away from other folders, and the altered search path looks for the
// DLL's own imports beside it, in the system folder, rather than beside the
// exe.
HMODULE LoadFromSystem(const wchar_t* name, bool searchFlagsKnown) noexcept
{
    if (searchFlagsKnown)
        return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    try {
        std::wstring path(MAX_PATH, L'\0');
        for (;;) {
            const UINT length = GetSystemDirectoryW(path.data(), static_cast<UINT>(path.size()));
            if (length == 0)
                return nullptr;
            if (length < path.size()) {
                path.resize(length);
                break;
            }
            path.resize(length);
        }
        return LoadLibraryExW((path + L"\\" + name).c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    } catch (...) {
        return nullptr;
    }
}
