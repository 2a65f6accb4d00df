#!/bin/sh
# Runs the full-disk case with the exe on a small tmpfs that this script mounts
# and fills up, so that the picker runs out of room for real. Mounting needs
# root (as CI runs); where it is refused the case is skipped with the reason.
# Usage: full-disk.sh WINE_RUN E2E_TESTS_EXE MORVELLA_EXE XML_REPORT
set -eu
wine_run=$1
driver=$2
picker=$3
report=$4

work=$(mktemp -d /tmp/morvella-full.XXXXXX)
cleanup() {
    umount -l "$work/disk" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/disk"
if ! mount -t tmpfs -o size=2m tmpfs "$work/disk" 2>"$work/mount.txt"; then
    echo "SKIPPED: the full-disk case cannot mount a tmpfs here: $(cat "$work/mount.txt")"
    exit 77
fi
exe_dir="$work/disk/exe dir"
mkdir "$exe_dir"
cp "$picker" "$exe_dir/Morvella.exe"
# Just under a page of other sections: the stored option must take the file
# past it, onto a page the file system no longer has.
{
    printf '[Other]\r\nKey=Value\r\n\r\n[More]\r\n'
    i=0
    while [ $i -lt 337 ]; do
        printf 'k%03d=value\r\n' $i
        i=$((i + 1))
    done
} >"$exe_dir/settings.ini"
printf '2000/01/01' >"$exe_dir/pickeddate.txt"
# Every block taken: the next byte written on this file system fails.
dd if=/dev/zero of="$work/disk/filler" bs=4096 >/dev/null 2>&1 || true

windows_path() { echo "Z:$1" | tr / '\\'; }
MORVELLA_FULL_DIR=$(windows_path "$exe_dir") MORVELLA_FILLER=$(windows_path "$work/disk/filler") \
    "$wine_run" "$driver" --gtest_filter='FullDisk.*' --gtest_output="xml:$(windows_path "$report")" >"$work/out.txt" 2>&1 || true
cat "$work/out.txt"
# A filter that matches nothing passes too: the one case must have run and passed.
grep -q '^\[  PASSED  \] 1 test\.' "$work/out.txt"
