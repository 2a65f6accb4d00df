#!/bin/bash
# Builds Morvella.exe twice, in different directories at different times, and
# compares the bytes: the win64 preset's build in build/win64 (made here when
# it is missing or out of date), then README's Windows build with MSYS2's
# plain tool names (scripts/plain-tool-names.sh), from a copy of the tree in
# another directory. These are the test command's two builds of the exe.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_BUILD

# Configured once; the build itself configures again what has changed.
[ -f build/win64/CMakeCache.txt ] || cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Morvella >/dev/null
first=build/win64/app/Morvella.exe
# At least a second later, so any time stamp would show.
while [ "$(date +%s)" -le "$(($(stat -c %Y "$first") + 1))" ]; do
    sleep 0.5
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/plain-tool-names.sh "$work"
second="$work/build/app/Morvella.exe"
sha256sum "$first" "$second"
if cmp "$first" "$second"; then
    echo "reproducible: 1 passed, 0 failed"
else
    echo "reproducible: 0 passed, 1 failed"
    exit 1
fi
