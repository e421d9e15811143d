#!/usr/bin/env bash
# Starts the program on a virtual X server, with its settings and current directory in a
# temporary folder, and checks that its main window appears titled "Untitled - Kesto" and shows
# the red markers of the demonstration series.
#   RealWindowTest.sh <kesto> <window_probe>
set -euo pipefail
kesto="$1"
probe="$2"
screenshot="$PWD/real_window.ppm"  # what the probe saw last, for a look after a failure
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/home" "$folder/config" "$folder/work"
cd "$folder/work"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder"
export QT_QPA_PLATFORM=xcb
chmod 700 "$folder"
# The demonstration series has 101 markers with red in them.
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    "$0" &
    program=$!
    status=0
    "$1" "Untitled - Kesto" 101 "$2" || status=$?
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    exit "$status"
' "$kesto" "$probe" "$screenshot"
