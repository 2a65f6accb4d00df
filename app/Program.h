#pragma once

#include <functional>
#include <optional>

// What a build of the program adds to its start: a step before any form is
// made, which may end the run at once with an exit code of its own, and one
// once the main form exists. The shipped program adds none.
struct ProgramStart {
    std::function<std::optional<int>()> BeforeForms;
    std::function<void()> WithMainForm;
};

// The whole run, from the start to the exit code.
int RunProgram(const ProgramStart& start = {});
