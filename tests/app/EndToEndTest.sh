#!/usr/bin/env bash
# Drives the real program on a virtual X server through its menus and dialogs, as a user would,
# with its settings and current directory in a temporary folder:
#   Device > Acquire Data, Continue on the warning: "Erase.ME" holds 1050 points with increasing
#   time stamps; File > Save As to a new name: the caption names it; File > New; the file opened
#   again from the recent-file list: the caption names it again.
#   EndToEndTest.sh <kesto>
set -euo pipefail
kesto="$1"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
mkdir -p "$folder/home" "$folder/config" "$folder/work"
chmod 700 "$folder"
cd "$folder/work"
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/config" XDG_RUNTIME_DIR="$folder"
export QT_QPA_PLATFORM=xcb

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
set -euo pipefail
"$0" &
program=$!
trap "kill $program 2>/dev/null || true" EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

# Prints the id of the first window whose title matches, waiting up to the given tenths of a second.
wait_window() {
    local pattern="$1" tenths="${2:-100}" id
    for _ in $(seq "$tenths"); do
        id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)"
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

has_caption() {
    for _ in $(seq "${2:-100}"); do
        [ "$(xdotool getwindowname "$main" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

wait_caption() {
    has_caption "$1" ||
        fail "the caption is \"$(xdotool getwindowname "$main")\", not \"$1\""
}

# Opens a menu with Alt and its mnemonic and chooses an item by its key; tries again when the
# expected result does not come (a key pressed before the menu opened is lost).
menu() {
    local menu_key="$1" item_key="$2" check="$3"
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$main"
        sleep 0.3
        xdotool key --clearmodifiers "alt+$menu_key"
        sleep 0.5
        xdotool key --clearmodifiers "$item_key"
        if eval "$check"; then return 0; fi
        xdotool key Escape Escape
    done
    fail "menu alt+$menu_key, $item_key did not do its work"
}

main="$(wait_window "^Untitled - Kesto$" 600)" || fail "the main window did not appear"

menu d a "wait_window ^Warning\$ 30 >/dev/null"
xdotool key Return
for _ in $(seq 300); do [ -f Erase.ME ] && break; sleep 0.1; done
[ -f Erase.ME ] || fail "no Erase.ME after the run"
tr -d "\r" < Erase.ME | awk "
    NR == 1 { count = \$1; if (count != 1050) { print \"count \" count; bad = 1 } }
    NR >= 6 && NF == 2 {
        points++
        if (points > 1 && \$1 + 0 <= last) { print \"time \" \$1 \" after \" last; bad = 1 }
        last = \$1 + 0
    }
    END { if (points != 1050) { print points \" points\"; bad = 1 } exit bad }
" || fail "Erase.ME does not hold 1050 points with increasing time stamps"

menu f a "wait_window \"^Save As\$\" 30 >/dev/null"
xdotool type --delay 10 "$PWD/run1.txt"
xdotool key Return
wait_caption "run1.txt - Kesto"
cmp -s run1.txt Erase.ME || fail "run1.txt does not hold the run"

xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers ctrl+n
wait_caption "Untitled - Kesto"

menu f 1 "has_caption \"run1.txt - Kesto\" 30"
echo "end to end: run recorded, saved, and reopened from the recent-file list"
' "$kesto"
