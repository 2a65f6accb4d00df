#pragma once

// Only in the test build, called once the main form exists: the calendar
// answers the end-to-end cases' probe, and the fault that MORVELLA_TEST_FAULT
// names is raised, for the cases of the error boxes.
void InstallTestHooks();
