#pragma once

#include "app/Program.h"
#include "testbuild/TestEnvironment.h"

// What the test build adds to the program's start. Before the forms: its
// system calls answer as MORVELLA_TEST_ENVIRONMENT, MORVELLA_TEST_CALLS and
// MORVELLA_TEST_CLOCK say (TestEnvironment.h), and where either cannot be
// read, the start-up box says why and the run ends with
// RefusedEnvironmentExitCode before anything is written. With the main
// form: the calendar answers the end-to-end cases' probe, and the fault that
// MORVELLA_TEST_FAULT names is raised, for the cases of the error boxes.
ProgramStart TestBuildStart();
