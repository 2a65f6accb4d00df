#!/bin/sh
# Stops the X server that xvfb-start.sh started and forgets its display.
# Usage: xvfb-stop.sh DISPLAY_FILE PID_FILE
set -eu
display_file=$1
pid_file=$2

rm -f "$display_file"
[ -f "$pid_file" ] || exit 0
pid=$(cat "$pid_file")
# Only our own server: the id may have been reused since.
if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
    kill "$pid"
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 100 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
fi
rm -f "$pid_file"
rm -rf "$display_file.xkb"
