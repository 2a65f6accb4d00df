#!/bin/bash
# Builds both presets and runs every test: the portable code natively under
# the sanitizers, then everything for Windows under Wine in its own display.
# The soak loops run at full count (MORVELLA_SOAK=full).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_TEST
export MORVELLA_SOAK=full

# Runs a preset's tests; then each entry that ran must have left its gtest
# report where README says, so a report that lands elsewhere cannot go unseen.
run_tests() {
    local preset=$1 status=0
    rm -f "build/$preset/test-results/"*.xml
    ctest --preset "$preset" -j2 --output-junit ctest-junit.xml || status=$?
    cmake -DEXPECTED="build/$preset/test-results-expected.txt" -DJUNIT="build/$preset/ctest-junit.xml" \
        -DRESULTS="build/$preset/test-results" -P cmake/reports.cmake || status=1
    return $status
}

cmake --preset host
cmake --build --preset host
run_tests host

# A short, bounded fuzzing run of the INI text and the rendering.
scripts/fuzz.sh 15

cmake --preset win64
cmake --build --preset win64

# The second and last build of Morvella.exe: README's Windows build with
# MSYS2's plain tool names, which must give the same bytes as the one above.
scripts/reproducible.sh

# Every Wine start of the run adds a line here (the picker's own starts by the
# end-to-end cases do not).
export MORVELLA_WINE_LOG=$PWD/build/win64/wine-starts.log
: >"$MORVELLA_WINE_LOG"
# The read-only folder's case starts Wine as an unprivileged user.
chmod 666 "$MORVELLA_WINE_LOG"
started=$(date +%s)
status=0
run_tests win64 || status=$?
echo "Windows tests under Wine: $(($(date +%s) - started)) s, $(wc -l <"$MORVELLA_WINE_LOG") Wine starts"
exit $status
