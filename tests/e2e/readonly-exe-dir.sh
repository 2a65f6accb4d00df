#!/bin/sh
# Runs the read-only executable directory case as an unprivileged user with a
# Wine prefix of its own: root writes wherever it likes, so as root the case
# could not fail. The prefix is made once and kept for later runs, in /tmp,
# which that user can reach wherever the build lies. The case only posts
# messages, so the prefix uses Wine's null display driver and needs no X
# server: it runs beside the cases that share the display.
# Usage: readonly-exe-dir.sh E2E_TESTS_EXE MORVELLA_EXE XML_REPORT
set -eu
driver=$1
picker=$2
report=$3
prefix_setup=$(cd "$(dirname "$0")/../harness" && pwd)/wine-prefix.sh

as_user=
if [ "$(id -u)" -eq 0 ]; then
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi

# One lasting home per build directory.
home=/tmp/morvella-readonly-$(echo "$(cd "$(dirname "$driver")" && pwd)" | cksum | cut -d' ' -f1)
if [ ! -d "$home" ]; then
    mkdir -m 755 "$home"
    [ -z "$as_user" ] || chown nobody:nogroup "$home"
fi
work=$(mktemp -d /tmp/morvella-readonly.XXXXXX)
chmod 755 "$work"
mkdir "$work/exe dir"
cp "$picker" "$work/exe dir/Morvella.exe"
printf '[Other]\r\nKey=Value\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n' >"$work/exe dir/settings.ini"
chmod 555 "$work/exe dir"

windows_path() { echo "Z:$1" | tr / '\\'; }
in_prefix() {
    $as_user env -i PATH="$PATH" HOME="$home" WINEPREFIX="$home/prefix" MORVELLA_WINE_GRAPHICS=null \
        LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        MORVELLA_WINE_LOG="${MORVELLA_WINE_LOG:-}" MORVELLA_READONLY_DIR="$(windows_path "$work/exe dir")" "$@"
}

cleanup() {
    in_prefix wineserver -k >/dev/null 2>&1 || true
    chmod 755 "$work/exe dir"
    rm -rf "$work"
}
trap cleanup EXIT

in_prefix "$prefix_setup"
[ -z "${MORVELLA_WINE_LOG:-}" ] || echo "$(date +%T) $home/prefix: $driver" >>"$MORVELLA_WINE_LOG" || true
# The unprivileged user writes the report in its own home; it is kept beside the others.
rm -f "$home/report.xml"
in_prefix wine "$driver" --gtest_filter='ReadOnlyExeDirectory.*' --gtest_output="xml:$(windows_path "$home/report.xml")" \
    >"$work/out.txt" 2>&1 || true
cat "$work/out.txt"
cp "$home/report.xml" "$report" 2>/dev/null || true
# A filter that matches nothing passes too: the one case must have run and passed.
grep -q '^\[  PASSED  \] 1 test\.' "$work/out.txt"
