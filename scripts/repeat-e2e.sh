#!/bin/bash
# Runs the end-to-end suite N times in a row (default 20), stopping at the
# first failure. With --busy, every core is kept busy meanwhile by busy loops
# that this script starts and stops. Each run's ctest log, gtest XML reports
# and list of Wine starts are kept in build/win64/repeat/run-<n>/.
# The soak loops follow MORVELLA_SOAK as in any run (full when unset).
# Usage: scripts/repeat-e2e.sh [--busy] [N]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_TEST

busy=false
if [ "${1:-}" = --busy ]; then
    busy=true
    shift
fi
runs=${1:-20}

cmake --preset win64 >/dev/null
cmake --build --preset win64

loops=()
stop_loops() {
    for pid in "${loops[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
trap stop_loops EXIT
if $busy; then
    for _ in $(seq "$(nproc)"); do
        (while :; do :; done) &
        loops+=($!)
    done
    echo "Keeping $(nproc) cores busy (processes ${loops[*]})"
fi

out=build/win64/repeat
rm -rf "$out"
for run in $(seq "$runs"); do
    dir=$out/run-$run
    mkdir -p "$dir"
    rm -f build/win64/test-results/e2e.*.xml
    export MORVELLA_WINE_LOG=$PWD/$dir/wine-starts.log
    : >"$MORVELLA_WINE_LOG"
    chmod 666 "$MORVELLA_WINE_LOG"
    started=$(date +%s)
    status=0
    ctest --preset win64 -L e2e -j2 >"$dir/ctest.log" 2>&1 || status=$?
    mv build/win64/test-results/e2e.*.xml "$dir/" 2>/dev/null || true
    echo "run $run of $runs: $([ $status -eq 0 ] && echo passed || echo FAILED)," \
        "$(($(date +%s) - started)) s, $(wc -l <"$MORVELLA_WINE_LOG") Wine starts, load $(cut -d' ' -f1 /proc/loadavg)"
    if [ $status -ne 0 ]; then
        grep -E "Failure|FAILED|Expected|Which is|Value of|Actual|rounds|Test +#" "$dir/ctest.log" | tail -n 40
        echo "e2e runs in a row: $((run - 1)) passed, 1 failed"
        exit 1
    fi
done
echo "e2e runs in a row: $runs passed, 0 failed"
