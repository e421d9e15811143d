#!/usr/bin/env bash
# Installs what is missing, builds Kesto and runs every test: the formatting check, the test
# suite built with warnings as errors, the same suite under AddressSanitizer and
# UndefinedBehaviorSanitizer, and a bounded run of every fuzz target.
# KESTO_QUICK=1 runs only the formatting check and the plain test suite.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
"$top/tools/install-deps.sh"

echo "== Formatting"
"$top/tools/check-format.sh"

echo "== Build and test"
"$top/tools/build.sh" "$top/build/test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_WERROR=ON
ctest --test-dir "$top/build/test" --output-on-failure --parallel "$(nproc)"

if [ "${KESTO_QUICK:-0}" = 1 ]; then
    exit 0
fi

echo "== Sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
"$top/tools/build.sh" "$top/build/sanitize" -DCMAKE_BUILD_TYPE=Debug -DKESTO_WERROR=ON \
    -DKESTO_SANITIZE=ON -DKESTO_BUILD_BENCH=OFF \
    -DCMAKE_CXX_COMPILER=clang++
ctest --test-dir "$top/build/sanitize" --output-on-failure --parallel "$(nproc)"

if [ -f "$top/fuzz/CMakeLists.txt" ] && [ -s "$top/fuzz/CMakeLists.txt" ]; then
    echo "== Fuzzing"
    "$top/tools/fuzz.sh"
fi
echo "== All tests passed"
