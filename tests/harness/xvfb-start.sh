#!/bin/sh
# Starts a private X server for the end-to-end tests and records its display
# number (for wine-run) and its process id (for xvfb-stop.sh).
# Usage: xvfb-start.sh DISPLAY_FILE PID_FILE
set -eu
display_file=$1
pid_file=$2

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: install the packages of scripts/packages.sh (scripts/test.sh does)" >&2
    exit 1
fi

# A server left over from an interrupted run would hold its display for nothing.
"$(dirname "$0")/xvfb-stop.sh" "$display_file" "$pid_file"

# A keyboard without Ctrl and Shift. Wine sets its Ctrl and Shift to the X
# keyboard's whenever one of its windows gets the X focus or the pointer; the
# tests press keys through SendInput, which X never sees, so such an update in
# the middle of a chord (the picker's first focus events come late on a busy
# machine) would release the chord's Ctrl. With no X key for them, Wine leaves
# them alone. The system's layout files stay as they are; only the server's
# copy of the PC keys differs.
system_xkb=/usr/share/X11/xkb
xkb="$display_file.xkb"
rm -rf "$xkb"
mkdir -p "$xkb/symbols"
for entry in "$system_xkb"/*; do
    [ "${entry##*/}" = symbols ] || ln -s "$entry" "$xkb/"
done
for entry in "$system_xkb"/symbols/*; do
    [ "${entry##*/}" = pc ] || ln -s "$entry" "$xkb/symbols/"
done
sed -E 's/\[[[:space:]]*(Shift|Control)_[LR][[:space:]]*\]/[ VoidSymbol ]/' "$system_xkb/symbols/pc" >"$xkb/symbols/pc"
if [ "$(grep -c VoidSymbol "$xkb/symbols/pc")" -ne 4 ]; then
    echo "$system_xkb/symbols/pc no longer names the four Ctrl and Shift keys as expected" >&2
    exit 1
fi

# -displayfd makes the server pick a free display and write its number to
# that descriptor once it accepts connections. Detached from every stream of
# ctest's, or ctest would wait for the server to end.
# No access control (-ac), so the unprivileged user of the read-only case gets
# in too; without TCP only this machine can connect.
pending="$display_file.pending"
rm -f "$pending"
# The screen's size is also the Wine desktop's (MORVELLA_WINE_DESKTOP in tests/e2e).
setsid Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac -xkbdir "$xkb" \
    3>"$pending" </dev/null >/dev/null 2>&1 &
echo $! >"$pid_file"

tries=0
until grep -qx '[0-9][0-9]*' "$pending" 2>/dev/null; do
    if ! kill -0 "$(cat "$pid_file")" 2>/dev/null; then
        echo "Xvfb exited before it was ready" >&2
        rm -f "$pending" "$pid_file"
        exit 1
    fi
    tries=$((tries + 1))
    if [ $tries -gt 300 ]; then
        echo "Xvfb did not report a display within 30 s" >&2
        "$(dirname "$0")/xvfb-stop.sh" "$display_file" "$pid_file"
        rm -f "$pending"
        exit 1
    fi
    sleep 0.1
done
mv "$pending" "$display_file"
echo "Xvfb on :$(cat "$display_file"), pid $(cat "$pid_file")"
