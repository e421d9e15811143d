#!/usr/bin/env bash
# Configures and builds Kesto into a build folder.
#   tools/build.sh <build folder> [extra CMake options...]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$1"
shift
generator=()
if command -v ninja >/dev/null && [ ! -f "$build/Makefile" ]; then
    generator=(-G Ninja)
fi
cmake -S "$top" -B "$build" "${generator[@]}" "$@"
cmake --build "$build" --parallel "$(nproc)"
