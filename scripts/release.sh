#!/bin/bash
# Builds the release: dist/Morvella-<version>-win64.zip (Morvella.exe, README,
# licence) and its SHA-256 checksum file beside it. The zip itself is
# reproducible: fixed order, fixed time stamps, no extra attributes.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $PACKAGES_RELEASE

cmake --preset win64 >/dev/null
cmake --build --preset win64 --target Morvella
version=$(sed -n 's/^project(Morvella VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
name="Morvella-$version-win64"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cp build/win64/app/Morvella.exe README.md LICENSE "$stage/"
touch -d "@$(git log -1 --format=%ct)" "$stage"/*

mkdir -p dist
rm -f "dist/$name.zip"
(cd "$stage" && TZ=UTC zip -X -q -D "$OLDPWD/dist/$name.zip" Morvella.exe README.md LICENSE)
(cd dist && sha256sum "$name.zip" > "$name.zip.sha256" && cat "$name.zip.sha256")
