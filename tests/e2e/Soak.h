#pragma once

// How many rounds a soak loop runs: all of them unless MORVELLA_SOAK says
// "quick" (a tenth, for a developer's inner loop). Any other value than
// "full" or "quick" fails the calling case, so a typo cannot shorten a run
// unseen. The count is kept in the case's XML report as "rounds".
int SoakRounds(int full);
