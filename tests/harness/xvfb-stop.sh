#!/bin/sh
# Stops the X server that xvfb-start.sh started and forgets its display.
# Usage: xvfb-stop.sh DISPLAY_FILE PID_FILE
set -eu
display_file=$1
pid_file=$2

rm -f "$display_file"
pid=$(cat "$pid_file" 2>/dev/null || true)
# Only our own server: the id may have been reused since.
if [ -n "$pid" ] && [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Xvfb ]; then
    kill "$pid"
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ $tries -lt 100 ]; do
        tries=$((tries + 1))
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -9 "$pid"
fi
# The keyboard's layout copy too, also when the start stopped before the server.
rm -rf "$pid_file" "$display_file.xkb"
