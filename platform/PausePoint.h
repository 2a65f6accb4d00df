#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The steps of a pick at which the test build can be held, so that a test
// can kill it exactly there. Any layer may mark one; the shipped program
// passes each by.
enum class PauseStep {
    PickStarted,
    SettingsLocked,
    TemporaryCreated,
    TemporaryWritten,
    TemporaryFlushed,
    Replaced,
};

// The names the test build and its tests call the steps by, in the order of
// PauseStep.
inline constexpr std::array<std::string_view, 6> PauseStepNames = {
    "pick-started", "settings-locked", "temporary-created", "temporary-written", "temporary-flushed", "replaced",
};

constexpr std::string_view NameOf(PauseStep step)
{
    return PauseStepNames[static_cast<std::size_t>(step)];
}

void PausePoint(PauseStep step) noexcept;
