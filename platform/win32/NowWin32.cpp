#include "platform/DateTime.h"

#include "platform/win32/SystemCalls.h"

#include <cmath>

TDateTime Now()
{
    SYSTEMTIME local{};
    System().GetLocalTime(&local);
    const double milliseconds = ((local.wHour * 60.0 + local.wMinute) * 60.0 + local.wSecond) * 1000.0 + local.wMilliseconds;
    return EncodeDate(local.wYear, local.wMonth, local.wDay) + milliseconds / MillisecondsPerDay;
}

TDateTime Date() { return std::floor(Now()); }
