// Loads OLEACC.dll on the Windows that the first argument plays, in the way
// the second names, and writes the full path of the module it got to the
// file that the third names (UTF-16, no line end).
//   newer        SetDefaultDllDirectories exists, as from Windows 8 on;
//   fallback     it does not (Windows 7 without KB2533623);
//   unprotected  nothing restricts the search.
// The picker's start-up comes first, except when unprotected; then the DLL is
// asked for
//   helper       through the delay-load helper, as the first WM_GETOBJECT does;
//   name         by its bare name, as a DLL put into the process that imports
//                it would;
//   unlisted     through the helper, the start-up not told of it, as a DLL
//                delay-loaded later and missing from the list would be.
#include "platform/win32/DelayLoaded.h"
#include "platform/win32/SystemCalls.h"
#include "toolkit/NewerWindows.h"

#include <oleacc.h>

#include <fstream>
#include <string_view>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
        return 2;
    const std::wstring_view windows = argv[1];
    const std::wstring_view how = argv[2];
    if (windows == L"fallback") {
        SystemCalls calls = System();
        calls.SetDefaultDllDirectories = nullptr;
        ReplaceSystemCalls(calls);
    }
    if (windows != L"unprotected" && how == L"unlisted")
        LoadLibrariesFromSystemOnly();
    else if (windows != L"unprotected")
        LoadLibrariesFromSystemOnly(DelayLoadedLibraries);
    if (how == L"helper" || how == L"unlisted")
        System().LresultFromObject(__uuidof(IAccessible), 0, nullptr);
    else if (!LoadLibraryW(L"OLEACC.dll"))
        return 3;
    wchar_t path[32768] = {};
    const DWORD length = GetModuleFileNameW(GetModuleHandleW(L"OLEACC.dll"), path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length == std::size(path))
        return 4;
    std::ofstream(argv[3], std::ios::binary).write(reinterpret_cast<const char*>(path), length * sizeof(wchar_t));
    return 0;
}
