#!/bin/bash
# Builds Morvella.exe, the bare window and the picker's controls alone with
# the same toolchain and flags, and the measuring program natively; times the
# three under Wine in a display of their own, in interleaved rounds, reads
# their memory once the window shows, and writes bench/results.md. Installs
# what is missing.
# Usage: bench/run.sh [ROUNDS]   (default 31; more rounds steady the medians on a busy machine)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_BENCH

rounds=${1:-31}
build=$PWD/build/bench-win64
timer_build=$PWD/build/bench-host
# Builds and tests of others on the same machine would otherwise set the pace;
# everything started from here (X server, Wine, the programs) inherits this.
nice_level=0
if renice -n -10 -p $$ >/dev/null 2>&1; then
    nice_level=-10
fi

# Tests are not needed here; the flags stay those of the win64 preset.
cmake --preset win64 -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target Morvella MorvellaBaseline MorvellaControlsFloor
cmake -S . -B "$timer_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DMORVELLA_BENCH_TIMER=ON >/dev/null
cmake --build "$timer_build" --target PickerTimer

export WINEPREFIX=$build/wineprefix
cleanup() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    tests/harness/xvfb-stop.sh "$build/xvfb.display" "$build/xvfb.pid"
}
trap cleanup EXIT
tests/harness/xvfb-start.sh "$build/xvfb.display" "$build/xvfb.pid"
export DISPLAY=":$(cat "$build/xvfb.display")"
# A lasting server with its helper processes already up, as on a desktop
# where Wine has run before: the benchmark times the programs, not Wine's boot.
tests/harness/wine-prefix.sh
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8

picker=$build/app/Morvella.exe
table=$build/results.table
"$timer_build/bench/timer/PickerTimer" --picker "$picker" --baseline "$build/bench/MorvellaBaseline.exe" \
    --controls-alone "$build/bench/MorvellaControlsFloor.exe" --rounds "$rounds" | tee "$table"

compiler=$(sed -n 's/^set(CMAKE_CXX_COMPILER "\(.*\)")$/\1/p' "$build"/CMakeFiles/*/CMakeCXXCompiler.cmake | head -n 1)
cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
{
    echo "# Benchmark: Morvella.exe against a bare window and its controls alone"
    echo
    echo "Produced by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC')."
    echo
    echo "- Machine: $cpu, $(nproc) logical CPUs, $memory memory"
    echo "- System: Debian $(cat /etc/debian_version), Linux $(uname -r) $(uname -m)"
    echo "- Wine: $(wine --version), Xvfb display without a window manager, a lasting wineserver"
    echo "- Load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) at the end; the benchmark ran at nice $nice_level"
    echo "- Toolchain: $("$compiler" --version | head -n 1), MinSizeRel"
    echo "- Source: commit $(git rev-parse --short HEAD)$(git status --porcelain -- app ui core calendar toolkit platform | grep -q . && echo ', with uncommitted changes in the product')"
    echo
    cat "$table"
} >bench/results.md
echo "Wrote bench/results.md"
