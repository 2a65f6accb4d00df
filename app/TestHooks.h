#pragma once

// Only in the test build, called once the main form exists: the calendar
// answers the end-to-end cases' probe, its files answer as the environment
// of MORVELLA_TEST_ENVIRONMENT and MORVELLA_TEST_CALLS (refused with the
// error box when either cannot be read), and the fault that MORVELLA_TEST_FAULT
// names is raised, for the cases of the error boxes.
void InstallTestHooks();
