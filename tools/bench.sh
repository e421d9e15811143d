#!/usr/bin/env bash
# Builds the benchmarks (Release) and prints every benchmark's median in one table.
#   tools/bench.sh [repetitions]      (default 5)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
repetitions="${1:-5}"
build="$top/build/bench"
"$top/tools/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKESTO_BUILD_TESTS=OFF \
    -DKESTO_BUILD_BENCH=ON >/dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
printf '%-58s %14s %14s  %s\n' "benchmark (median of $repetitions)" "time" "cpu" "counters"
for program in "$build"/bench/bench_*; do
    "$program" --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only=true \
        --benchmark_display_aggregates_only=true 2>/dev/null |
        awk '/_median/ {
            name = $1; sub(/_median$/, "", name)
            counters = ""
            for (i = 7; i <= NF; i++) counters = counters " " $i
            printf "%-58s %11s %-2s %11s %-2s %s\n", name, $2, $3, $4, $5, counters
        }'
done
