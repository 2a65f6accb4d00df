/*
 * Turns a UTF-8 path into an absolute UTF-16 one and adds the long-path prefix once the resolved
 * length reaches LongPathFrom.
 */
#include "platform/win32/LongPath.h"

#include "platform/win32/Unicode.h"

#include <windows.h>

namespace {

// The prefix switches off all normalisation, so the system's own must
// happen first. GetFullPathNameW itself has no length limit.
std::wstring FullPath(const std::wstring& path)
{
    std::wstring full(path.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0)
            return path;
        // On success the length leaves out the terminating null; for too small a buffer it is the
        // size needed, null included.
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

}

std::wstring FileSystemPath(std::string_view utf8)
{
    const std::wstring path = WideFromUtf8(utf8);
    if (path.starts_with(L"\\\\?\\") || path.starts_with(L"\\\\.\\"))
        return path;
    const std::wstring full = FullPath(path);
    if (full.size() < LongPathFrom)
        return full;
    // \\server\share becomes \\?\UNC\server\share, its two leading backslashes giving way to the
    // prefix.
    if (full.starts_with(L"\\\\"))
        return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}
