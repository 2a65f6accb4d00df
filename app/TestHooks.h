#pragma once

// Only in the test build: raises the fault that MORVELLA_TEST_FAULT names, for
// the end-to-end cases of the error boxes. Called once the main form exists.
void InjectRequestedFault();
