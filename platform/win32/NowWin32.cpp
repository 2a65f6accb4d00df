#include "platform/DateTime.h"

#include <windows.h>

#include <cmath>

#ifdef MORVELLA_TEST_HOOKS
#include "platform/win32/UniqueHandle.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The test build's clock: the file that MORVELLA_TEST_CLOCK names holds the
// local time as a date value ("46302.9999"), read anew at every call, so a
// test can set the clock while the picker runs.
std::optional<TDateTime> TestClock()
{
    wchar_t path[1024] = {};
    const DWORD length = GetEnvironmentVariableW(L"MORVELLA_TEST_CLOCK", path, static_cast<DWORD>(std::size(path)));
    if (length == 0 || length >= std::size(path))
        return std::nullopt;
    const UniqueFile file(
        CreateFileW(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0, nullptr));
    char text[64] = {};
    DWORD read = 0;
    if (!file || !ReadFile(file.get(), text, sizeof text - 1, &read, nullptr) || read == 0)
        return std::nullopt;
    return std::strtod(text, nullptr);
}

}
#endif

TDateTime Now()
{
#ifdef MORVELLA_TEST_HOOKS
    if (const std::optional<TDateTime> set = TestClock())
        return *set;
#endif
    SYSTEMTIME local{};
    GetLocalTime(&local);
    const double milliseconds = ((local.wHour * 60.0 + local.wMinute) * 60.0 + local.wSecond) * 1000.0 + local.wMilliseconds;
    return EncodeDate(local.wYear, local.wMonth, local.wDay) + milliseconds / MillisecondsPerDay;
}

TDateTime Date() { return std::floor(Now()); }
