#!/bin/bash
# Makes docs/morvella.png, README's picture of the window: the real
# Morvella.exe under Wine at 96 dpi, in a display and a Wine prefix of its
# own, as it opens (today's month, the first format chosen). Run it again
# after a change of the look.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_SCREENSHOT

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Morvella
build=$PWD/build/win64
work=$(mktemp -d)
export WINEPREFIX=$build/wineprefix-screenshot
cleanup() {
    wineserver -k </dev/null >/dev/null 2>&1 || true
    tests/harness/xvfb-stop.sh "$work/display" "$work/pid"
    rm -rf "$work"
}
trap cleanup EXIT
tests/harness/xvfb-start.sh "$work/display" "$work/pid"
export DISPLAY=":$(cat "$work/display")"
tests/harness/wine-prefix.sh
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LANG=C.UTF-8 LC_ALL=C.UTF-8

# A copy of its own, so no settings of an earlier run choose another format.
cp "$build/app/Morvella.exe" "$work/"
wine "$work/Morvella.exe" </dev/null >/dev/null 2>&1 &

window=
for _ in $(seq 300); do
    window=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Morvella": .*/\1/p' | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no Morvella window within 30 s" >&2; exit 1; }

# Taken again until two pictures in a row agree: the window is fully painted.
# Without time stamps, so the file changes only when the picture does.
shot() { import -window "$window" -strip -define png:exclude-chunks=date,time "$1"; }
shot "$work/previous.png"
for _ in $(seq 100); do
    sleep 0.2
    shot "$work/shot.png"
    cmp -s "$work/shot.png" "$work/previous.png" && break
    mv "$work/shot.png" "$work/previous.png"
done
mkdir -p docs
mv "$work/shot.png" docs/morvella.png
echo "Wrote docs/morvella.png ($(identify -format '%wx%h' docs/morvella.png))"
