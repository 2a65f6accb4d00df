#include "platform/ParamStr.h"

#include "platform/win32/SystemError.h"
#include "platform/win32/Unicode.h"

std::string ParamStr(int index)
{
    if (index != 0)
        return {};
    // The result is cut short without an error when the buffer is too small,
    // so grow until it fits with room to spare.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            RaiseLastOSError("GetModuleFileNameW");
        if (length < path.size()) {
            path.resize(length);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}
