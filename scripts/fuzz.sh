#!/bin/bash
# Builds the libFuzzer targets with clang and runs each for the given number
# of seconds (default 60), starting from the seed corpus in tests/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
. scripts/packages.sh
install_missing $PACKAGES_FUZZ

out=build/fuzz
mkdir -p "$out"
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all -I.)
clang++ "${flags[@]}" tests/fuzz/IniFuzzer.cpp platform/IniText.cpp -o "$out/ini_fuzzer"
clang++ "${flags[@]}" tests/fuzz/RenderFuzzer.cpp core/FormatOptions.cpp platform/DateTime.cpp -o "$out/render_fuzzer"

for target in ini render; do
    corpus="$out/corpus-$target"
    mkdir -p "$corpus"
    echo "Fuzzing $target for $seconds s"
    "$out/${target}_fuzzer" -max_total_time="$seconds" -artifact_prefix="$out/" -print_final_stats=0 "$corpus" "tests/fuzz/corpus/$target" 2>&1 |
        grep -E "^(INFO: |#[0-9]+ +DONE|==|SUMMARY|Done)" | tail -3
    [ "${PIPESTATUS[0]}" -eq 0 ] || { echo "fuzzer $target failed"; exit 1; }
done
