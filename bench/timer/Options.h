#pragma once

#include <chrono>
#include <filesystem>

// What to time and how often, from the command line.
struct Options {
    std::filesystem::path Wine;
    std::filesystem::path Picker;
    // A bare window: the floor of any program's start and exit.
    std::filesystem::path Baseline;
    // The picker's window and controls with no logic: the floor of this window.
    std::filesystem::path ControlsAlone;
    int Rounds = 15;
    int Warmups = 2;
    // How long a person reads the window before acting.
    std::chrono::milliseconds Settle{300};
};

// Throws std::runtime_error with the usage when the arguments do not fit.
Options ParseOptions(int argc, char** argv);
