// Loads OLEACC.dll as the picker does, on the Windows that the first argument
// plays, and writes the full path of the module it got to the file that the
// second argument names (UTF-16, no line end):
//   newer        SetDefaultDllDirectories exists, as from Windows 8 on;
//   fallback     it does not (Windows 7 without KB2533623);
//   unprotected  nothing restricts the search and the DLL is loaded by its
//                bare name: the planted one, if planting works at all.
#include "toolkit/NewerWindows.h"

#include <oleacc.h>

#include <fstream>
#include <string_view>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3)
        return 2;
    const std::wstring_view windows = argv[1];
    if (windows == L"fallback")
        NewerWindows().SetDefaultDllDirectories = nullptr;
    if (windows == L"unprotected") {
        if (!LoadLibraryW(L"OLEACC.dll"))
            return 3;
    } else {
        LoadLibrariesFromSystemOnly();
        // Through the delay-load helper, as the first WM_GETOBJECT does.
        LresultFromObject(__uuidof(IAccessible), 0, nullptr);
    }
    wchar_t path[32768] = {};
    const DWORD length = GetModuleFileNameW(GetModuleHandleW(L"OLEACC.dll"), path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length == std::size(path))
        return 4;
    std::ofstream(argv[2], std::ios::binary).write(reinterpret_cast<const char*>(path), length * sizeof(wchar_t));
    return 0;
}
