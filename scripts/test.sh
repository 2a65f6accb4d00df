#!/bin/bash
# Builds both presets and runs every test: the portable code natively under
# the sanitizers, then everything for Windows under Wine in its own display.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/packages.sh
install_missing $MORVELLA_PACKAGES

cmake --preset host
cmake --build --preset host
ctest --preset host -j2

# A short, bounded fuzzing run of the INI text and the rendering.
scripts/fuzz.sh 15

# Two builds of the committed tree give the same bytes.
scripts/reproducible.sh

# README's Windows build, with MSYS2's plain tool names.
scripts/plain-tool-names.sh

cmake --preset win64
cmake --build --preset win64
ctest --preset win64 -j2
