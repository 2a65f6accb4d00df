#include "platform/PausePoint.h"

// The host has no test build to hold.
void PausePoint(PauseStep) noexcept {}
