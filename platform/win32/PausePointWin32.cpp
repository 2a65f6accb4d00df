#include "platform/PausePoint.h"

#include "platform/win32/SystemCalls.h"

void PausePoint(PauseStep step) noexcept
{
    System().PausePoint(step);
}
