#!/bin/bash
# Builds Morvella.exe from two fresh copies of the committed tree in two
# different directories, a little apart in time, and compares the bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for copy in first "second copy"; do
    mkdir -p "$work/$copy"
    git archive HEAD | tar -x -C "$work/$copy"
    cmake -S "$work/$copy" -B "$work/$copy/out" -G Ninja -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$work/$copy/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel >/dev/null
    cmake --build "$work/$copy/out" --target Morvella >/dev/null
    sleep 2 # a different second, so any time stamp would show
done
a="$work/first/out/app/Morvella.exe"
b="$work/second copy/out/app/Morvella.exe"
sha256sum "$a" "$b"
if cmp "$a" "$b"; then
    echo "reproducible: 1 passed, 0 failed"
else
    echo "reproducible: 0 passed, 1 failed"
    exit 1
fi
