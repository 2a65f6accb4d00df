#pragma once

#include "bench/timer/TimedRun.h"

#include <cstdint>
#include <ostream>
#include <vector>

// The samples of every program, one per round each, in round order.
struct Rounds {
    std::vector<Sample> Baseline;
    std::vector<Sample> ControlsAlone;
    std::vector<Sample> Picker;
};

// The figures against their targets, then all three programs side by side
// and round by round, as Markdown.
void WriteReport(std::ostream& out, const Rounds& rounds, std::uintmax_t pickerBytes);
