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
# Both targets at once, one to a core, built and then run; each one's report
# follows when both are done.
declare -A jobs
clang++ "${flags[@]}" tests/fuzz/IniFuzzer.cpp platform/IniText.cpp -o "$out/ini_fuzzer" &
jobs[ini]=$!
clang++ "${flags[@]}" tests/fuzz/RenderFuzzer.cpp core/FormatOptions.cpp platform/DateTime.cpp -o "$out/render_fuzzer" &
jobs[render]=$!
wait "${jobs[ini]}"
wait "${jobs[render]}"

echo "Fuzzing ini and render for $seconds s"
for target in ini render; do
    corpus="$out/corpus-$target"
    mkdir -p "$corpus"
    "$out/${target}_fuzzer" -max_total_time="$seconds" -artifact_prefix="$out/" -print_final_stats=0 \
        "$corpus" "tests/fuzz/corpus/$target" >"$out/$target.log" 2>&1 &
    jobs[$target]=$!
done
status=0
for target in ini render; do
    result=0
    wait "${jobs[$target]}" || result=$?
    echo "$target:"
    grep -E "^(INFO: |#[0-9]+ +DONE|==|SUMMARY|Done)" "$out/$target.log" | tail -3
    if [ $result -ne 0 ]; then
        echo "fuzzer $target failed"
        status=1
    fi
done
exit $status
