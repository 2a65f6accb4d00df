#!/bin/bash
# Configures and builds Morvella.exe the way README's Windows section does, with
# the tool names of MSYS2's MinGW-w64 environment: no cross prefix, found on
# PATH. Here those names are links to the cross tools and PATH holds nothing
# else, so a build file that names a prefixed tool fails, as it would on Windows.
# The build works on a copy of the tree (tracked files and new ones, as they
# are now) in a directory with a space in its name.
# Usage: scripts/plain-tool-names.sh [DIR]   (DIR keeps the copy and the build:
# DIR/build/app/Morvella.exe; without it both are removed afterwards)
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_BUILD

if [ $# -gt 0 ]; then
    work=$1
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
source="$work/source copy"
rm -rf "$source" "$work/build" "$work/bin"
mkdir -p "$source" "$work/bin"
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar --null -T - -cf - | tar -xf - -C "$source"

# The compilers of the posix thread model, as MSYS2's are.
for tool in gcc g++ c++ cpp; do
    ln -s "$(command -v "x86_64-w64-mingw32-$tool-posix")" "$work/bin/$tool"
done
ln -s "$(command -v x86_64-w64-mingw32-gcc-posix)" "$work/bin/cc"
for tool in windres dlltool ar ranlib nm objcopy objdump strip ld as; do
    ln -s "$(command -v "x86_64-w64-mingw32-$tool")" "$work/bin/$tool"
done

# Only these names are on PATH, so a prefixed name in a build file is not
# found. On Windows CMake knows the system it runs on, and that it builds for
# that system; here it is told both.
echo 'set(CMAKE_CROSSCOMPILING FALSE)' >"$work/native.cmake"
cmake=$(command -v cmake)
ninja=$(command -v ninja)
log=$work/build.log
if PATH="$work/bin" "$cmake" -S "$source" -B "$work/build" -G Ninja -DCMAKE_MAKE_PROGRAM="$ninja" \
        -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_PROJECT_INCLUDE="$work/native.cmake" \
        >"$log" 2>&1 \
    && PATH="$work/bin" "$cmake" --build "$work/build" --target Morvella >>"$log" 2>&1 \
    && [ -f "$work/build/app/Morvella.exe" ]; then
    echo "plain tool names: 1 passed, 0 failed"
else
    tail -n 30 "$log"
    echo "plain tool names: 0 passed, 1 failed"
    exit 1
fi
