#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and runs
# each for a bounded time, starting from its seed corpus in fuzz/corpus/<name> and with the
# words of fuzz/dictionaries/<name>.dict. Any crash or sanitizer report fails the run; the input
# that caused it is kept in build/fuzz/findings.
#   tools/fuzz.sh [seconds per target]      (default 60)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$top/build/fuzz"
"$top/tools/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKESTO_BUILD_FUZZ=ON -DKESTO_SANITIZE=ON -DKESTO_BUILD_GUI=OFF \
    -DKESTO_BUILD_TESTS=OFF -DKESTO_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
status=0
for target in "$build"/fuzz/fuzz_*; do
    name="$(basename "$target")"
    name="${name#fuzz_}"
    work="$build/corpus/$name"
    mkdir -p "$work"
    if [ -d "$top/fuzz/corpus/$name" ]; then
        cp -r "$top/fuzz/corpus/$name/." "$work/"
    fi
    dictionary=()
    if [ -f "$top/fuzz/dictionaries/$name.dict" ]; then
        dictionary=(-dict="$top/fuzz/dictionaries/$name.dict")
    fi
    echo "-- fuzzing $name for ${seconds}s"
    if ! "$target" "$work" "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 \
        -artifact_prefix="$build/findings/$name-" -print_final_stats=1 2>"$build/$name.log"; then
        echo "!! $name failed; its report:"
        tail -n 60 "$build/$name.log"
        status=1
    else
        grep -E 'stat::number_of_executed_units|cov:' "$build/$name.log" | tail -n 2 || true
    fi
done
exit "$status"
