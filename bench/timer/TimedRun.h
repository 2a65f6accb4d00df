#pragma once

#include "bench/timer/Options.h"
#include "bench/timer/XServer.h"

#include <filesystem>

// What one run of a program took, as a calling script waits for it.
struct Sample {
    // From the start until the window is mapped and painted.
    double WindowMs;
    // From an Enter key until the process has ended and, for the picker,
    // pickeddate.txt holds today's date.
    double ExitMs;
    // Private memory of the process once its window is up and settled, before
    // the key: what the program holds while it waits for the user.
    long PrivateKiB;
    long PeakKiB;
};

enum class Kind { Baseline, ControlsAlone, Picker };

// Starts a fresh copy of the program, waits for its painted window, presses
// Enter once the window has the focus, and waits for the end. Throws
// std::runtime_error when the program misbehaves or a deadline passes.
Sample TimeOneRun(XServer& server, const std::filesystem::path& exe, Kind kind, const Options& options);
