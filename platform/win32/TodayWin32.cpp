/*
 * Returns the local calendar date, with no time of day added.
 */
#include "platform/DateTime.h"

#include <windows.h>

TDateTime Date()
{
    SYSTEMTIME local{};
    GetLocalTime(&local);
    return EncodeDate(local.wYear, local.wMonth, local.wDay);
}
