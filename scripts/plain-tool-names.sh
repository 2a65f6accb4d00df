#!/bin/bash
# Configures and builds Morvella.exe the way README's Windows section does, with
# the tool names of MSYS2's MinGW-w64 environment: no cross prefix, found on
# PATH. Here those names are links to the cross tools and PATH holds nothing
# else, so a build file that names a prefixed tool fails, as it would on Windows.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
# The compilers of the posix thread model, as MSYS2's are.
for tool in gcc g++ c++ cpp; do
    ln -s "$(command -v "x86_64-w64-mingw32-$tool-posix")" "$work/bin/$tool"
done
ln -s "$(command -v x86_64-w64-mingw32-gcc-posix)" "$work/bin/cc"
for tool in windres dlltool ar ranlib nm objcopy objdump strip ld as; do
    ln -s "$(command -v "x86_64-w64-mingw32-$tool")" "$work/bin/$tool"
done

# Only these names are on PATH, so a prefixed name in a build file is not
# found. On Windows CMake knows the system it runs on; here it is told.
cmake=$(command -v cmake)
ninja=$(command -v ninja)
log=$work/build.log
if PATH="$work/bin" "$cmake" -S . -B "$work/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_SYSTEM_NAME=Windows >"$log" 2>&1 \
    && PATH="$work/bin" "$cmake" --build "$work/build" --target Morvella >>"$log" 2>&1 \
    && [ -f "$work/build/app/Morvella.exe" ]; then
    echo "plain tool names: 1 passed, 0 failed"
else
    tail -n 30 "$log"
    echo "plain tool names: 0 passed, 1 failed"
    exit 1
fi
