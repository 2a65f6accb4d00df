#include "platform/DateTime.h"

#include <cmath>
#include <ctime>

TDateTime Now()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    const double seconds = (local.tm_hour * 60.0 + local.tm_min) * 60.0 + local.tm_sec + now.tv_nsec / 1e9;
    const TDateTime day =
        EncodeDate(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
    return day + seconds * 1000.0 / MillisecondsPerDay;
}

TDateTime Date() { return std::floor(Now()); }
