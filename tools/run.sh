#!/usr/bin/env bash
# Installs what is missing, builds Kesto and starts it. Arguments go to the program, for example a
# data file to open or --converter=/dev/parport0.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
"$top/tools/install-deps.sh"
"$top/tools/build.sh" "$top/build/release" -DCMAKE_BUILD_TYPE=Release \
    -DKESTO_BUILD_TESTS=OFF -DKESTO_BUILD_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kesto is a desktop program: start it from a graphical session (no DISPLAY is set)." >&2
fi
exec "$top/build/release/app/kesto" "$@"
