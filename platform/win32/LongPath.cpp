#include "platform/win32/LongPath.h"

#include "platform/win32/Unicode.h"

#include <windows.h>

#include <algorithm>

std::wstring FileSystemPath(std::string_view utf8)
{
    std::wstring path = WideFromUtf8(utf8);
    if (path.size() < MAX_PATH || path.starts_with(L"\\\\?\\"))
        return path;
    // The prefix switches off all normalisation, so the path must already be
    // in its final form: absolute, backslashes only.
    std::replace(path.begin(), path.end(), L'/', L'\\');
    if (path.size() > 2 && path[1] == L':' && path[2] == L'\\')
        return L"\\\\?\\" + path;
    if (path.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + path.substr(2);
    return path;
}
