#pragma once

#include <string_view>

// Named steps of a pick at which the test build of the picker can be held,
// so that a test can kill it exactly there. The shipped program compiles
// them to nothing.
#ifdef MORVELLA_TEST_HOOKS
void PausePoint(std::string_view step) noexcept;
#else
inline void PausePoint(std::string_view) noexcept {}
#endif
