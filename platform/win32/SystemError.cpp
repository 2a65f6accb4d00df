#include "platform/win32/SystemError.h"

#include "platform/Exceptions.h"
#include "platform/win32/Unicode.h"

#include <memory>

std::string SystemErrorText(DWORD error)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    // The system allocates the buffer, so LocalFree must release it; on failure length is 0 and
    // the numbered fallback is returned.
    const std::unique_ptr<wchar_t, decltype(&LocalFree)> owner(buffer, &LocalFree);
    std::wstring_view text(buffer, length);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.remove_suffix(1);
    if (text.empty())
        return "エラー " + std::to_string(error);
    return Utf8FromWide(text);
}

void RaiseLastOSError(const char* call)
{
    const DWORD error = GetLastError();
    throw Exception(std::string(call) + ": " + SystemErrorText(error), error);
}
