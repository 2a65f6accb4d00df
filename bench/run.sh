#!/bin/bash
# Builds Morvella.exe and the bare baseline window with the same toolchain and
# flags, then times both under Wine in a display of their own, in interleaved
# pairs, and writes bench/results.md. Installs what is missing.
# Usage: bench/run.sh [PAIRS]   (default 31; more pairs steady the medians on a busy machine)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing cmake ninja-build g++ g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
    wine wine64 xvfb xauth libx11-dev libxtst-dev

pairs=${1:-31}
build=$PWD/build/bench-win64
# Builds and tests of others on the same machine would otherwise set the pace;
# everything started from here (X server, Wine, the programs) inherits this.
nice_level=0
if renice -n -10 -p $$ >/dev/null 2>&1; then
    nice_level=-10
fi

# Tests are not needed here; the flags stay those of the win64 preset.
cmake --preset win64 -B "$build" -DCMAKE_BUILD_TYPE=MinSizeRel -DBUILD_TESTING=OFF >/dev/null
targets=(MorvellaBaseline MorvellaControlsFloor)
[ -f app/CMakeLists.txt ] && targets+=(Morvella)
cmake --build "$build" --target "${targets[@]}"
g++ -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror bench/PickerTimer.cpp -o "$build/PickerTimer" -lXtst -lX11

export WINEPREFIX=$build/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=C.UTF-8 LC_ALL=C.UTF-8
quiet() { "$@" </dev/null >/dev/null 2>&1; }

cleanup() {
    WINEPREFIX=$build/wineprefix quiet wineserver -k || true
    cmake/xvfb-stop.sh "$build/xvfb.display" "$build/xvfb.pid"
}
trap cleanup EXIT
cmake/xvfb-start.sh "$build/xvfb.display" "$build/xvfb.pid"
export DISPLAY=":$(cat "$build/xvfb.display")"

if [ ! -f "$WINEPREFIX/.bench-ready" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    quiet wineboot -i
    quiet wineserver -w
    # Without a window manager, Wine keeps a process alive for seconds after
    # its window closes unless it draws the frame itself.
    quiet wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    quiet wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f
    quiet wineserver -w
    touch "$WINEPREFIX/.bench-ready"
fi
# A lasting server with its helper processes already up, as on a desktop
# where Wine has run before: the benchmark times the programs, not Wine's boot.
# (It declines when one is running already, which is as good.)
setsid wineserver -p </dev/null >/dev/null 2>&1 || true
quiet wine cmd /c exit

picker=$build/app/Morvella.exe
baseline=$build/bench/MorvellaBaseline.exe
controls=$build/bench/MorvellaControlsFloor.exe
table=$build/results.table
# The picker and its controls alone count as painted once the calendar's face
# (top left and bottom left) and the inside of a radio button are drawn, not
# just the form's background.
picker_probes=(--picker-probe 12,13=ffffff --picker-probe 12,368=ffffff --picker-probe 142,399=ffffff)
if [ -f "$picker" ]; then
    "$build/PickerTimer" --picker "$picker" --baseline "$baseline" --controls-alone "$controls" \
        --pairs "$pairs" "${picker_probes[@]}" | tee "$table"
else
    echo "No Morvella.exe yet: timing the baseline alone, results.md left as it is." >&2
    "$build/PickerTimer" --baseline "$baseline" --pairs "$pairs"
    exit 0
fi

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
{
    echo "# Benchmark: Morvella.exe against a bare Win32 window"
    echo
    echo "Produced by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC')."
    echo
    echo "- Machine: $cpu, $(nproc) logical CPUs, $memory memory"
    echo "- System: Debian $(cat /etc/debian_version), Linux $(uname -r) $(uname -m)"
    echo "- Wine: $(wine --version), Xvfb display without a window manager, a lasting wineserver"
    echo "- Load: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 min) at the end; the benchmark ran at nice $nice_level"
    echo "- Toolchain: $(x86_64-w64-mingw32-g++-posix --version | head -n 1), MinSizeRel"
    echo "- Source: commit $(git rev-parse --short HEAD)$(git status --porcelain -- app ui core platform | grep -q . && echo ', with uncommitted changes in app, ui, core or platform')"
    echo
    cat "$table"
} >bench/results.md
echo "Wrote bench/results.md"
