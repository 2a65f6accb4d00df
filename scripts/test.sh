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

# Each phase's seconds, one line a phase, printed together when the command
# ends, however it ends.
phases=()
phase() {
    local name=$1 started=$SECONDS status=0 failed=
    shift
    "$@" || status=$?
    [ $status -eq 0 ] || failed=" (failed)"
    phases+=("$(printf '%-26s %4d s%s' "$name:" $((SECONDS - started)) "$failed")")
    return $status
}
trap 'printf "%s\n" "${phases[@]}" "$(printf "%-26s %4d s" total: $SECONDS)"' EXIT
build_host() { cmake --preset host && cmake --build --preset host; }

phase "host configure and build" build_host
phase "host tests" run_tests host

# A short, bounded fuzzing run of the INI text and the rendering.
phase "fuzzing" scripts/fuzz.sh 15

phase "win64 configure" cmake --preset win64
phase "win64 build" cmake --build --preset win64

# The second and last build of Morvella.exe: README's Windows build with
# MSYS2's plain tool names, which must give the same bytes as the one above.
# The Windows tests leave the cores idle about half the time, waiting on Wine
# and on windows, so it runs beside them at the lowest priority, one compile
# at a time (a core is always theirs); the verdict is waited for at the end.
reproducible() {
    local started=$SECONDS status=0
    CMAKE_BUILD_PARALLEL_LEVEL=1 nice -n 19 scripts/reproducible.sh >build/reproducible.log 2>&1 || status=$?
    echo $((SECONDS - started)) >build/reproducible.seconds
    return $status
}
reproducible &
beside=$!

# Every Wine start of the run adds a line here (the picker's own starts by the
# end-to-end cases do not).
export MORVELLA_WINE_LOG=$PWD/build/win64/wine-starts.log
: >"$MORVELLA_WINE_LOG"
# The read-only folder's case starts Wine as an unprivileged user.
chmod 666 "$MORVELLA_WINE_LOG"
status=0
phase "Windows tests under Wine" run_tests win64 || status=$?
echo "Wine starts: $(wc -l <"$MORVELLA_WINE_LOG") (build/win64/wine-starts.log)"

beside_status=0
wait $beside || beside_status=$?
cat build/reproducible.log
phases+=("$(printf '%-26s %4d s, beside the Windows tests%s' "reproducibility check:" \
    "$(cat build/reproducible.seconds)" "$([ $beside_status -eq 0 ] || echo " (failed)")")")
[ $beside_status -eq 0 ] || status=1
exit $status
