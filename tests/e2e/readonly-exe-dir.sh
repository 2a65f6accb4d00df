#!/bin/sh
# Runs the read-only executable directory case as an unprivileged user with a
# Wine prefix of its own: root writes wherever it likes, so as root the case
# could not fail. Usage: readonly-exe-dir.sh E2E_TESTS_EXE MORVELLA_EXE DISPLAY_FILE
set -eu
driver=$1
picker=$2
display=":$(cat "$3")"
prefix_setup=$(cd "$(dirname "$0")/../harness" && pwd)/wine-prefix.sh

as_user=
if [ "$(id -u)" -eq 0 ]; then
    as_user="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi

work=$(mktemp -d /tmp/morvella-readonly.XXXXXX)
chmod 755 "$work"
mkdir "$work/home" "$work/exe dir"
cp "$picker" "$work/exe dir/Morvella.exe"
printf '[Other]\r\nKey=Value\r\n[FormatConfig]\r\nSelectedFormat=Format2\r\n' >"$work/exe dir/settings.ini"
chmod 555 "$work/exe dir"
if [ -n "$as_user" ]; then
    chown nobody:nogroup "$work/home"
fi

in_prefix() {
    $as_user env -i PATH="$PATH" HOME="$work/home" WINEPREFIX="$work/home/prefix" DISPLAY="$display" \
        LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        MORVELLA_READONLY_DIR="Z:$(echo "$work/exe dir" | tr / '\\')" "$@"
}

cleanup() {
    in_prefix wineserver -k >/dev/null 2>&1 || true
    chmod 755 "$work/exe dir"
    rm -rf "$work"
}
trap cleanup EXIT

in_prefix "$prefix_setup"
# A filter that matches nothing passes too: the one case must have run and passed.
in_prefix wine "$driver" --gtest_filter='ReadOnlyExeDirectory.*' >"$work/out.txt" 2>&1 || true
cat "$work/out.txt"
grep -q '^\[  PASSED  \] 1 test\.' "$work/out.txt"
