#!/usr/bin/env bash
# The built program as a player runs it, in a real window on a virtual X display and in a program
# folder of its own with a living pet: Ctrl+S saves, closing the window saves again. Both times
# the save file must hold the pet exactly, its four tick counters on by the ticks that ran.
# Usage: save_and_close.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER SCREENSHOT
set -euo pipefail
# xprop writes the Japanese caption as octal escapes unless the locale is UTF-8.
export LC_ALL=C.UTF-8
program=$1 closer=$2 pictures=$3 screenshot=$4

if [ -z "${PONIPURAMU_E2E_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 640x480x24" env PONIPURAMU_E2E_DISPLAY=1 bash "$0" "$@"
fi

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls until the command succeeds, for at most the given number of tenths of a second.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# A Japanese folder name: the program must find its folder and save file by their UTF-8 path.
folder=$(mktemp -d "${TMPDIR:-/tmp}/ぽにぷらむ-e2e.XXXXXX")
game=
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT

# A copy, not a link: the program finds its folder through its own resolved path.
cp "$program" "$folder/ponipuramu"
if [ -d "$pictures" ]; then cp -r "$pictures" "$folder/kelo"; else mkdir "$folder/kelo"; fi

# Number lines without their spaces: the program reads them, and its first save shows by its spaces.
printf 'e2e\r\n4\r\n100\r\n1\r\n2\r\n10\r\n7\r\n10\r\n3\r\n10\r\n2\r\n0\r\n' >"$folder/prepared"
cp "$folder/prepared" "$folder/data.brizel"

# The save file as the program writes it after n ticks: the tick counters AgeTicks, HungerTicks,
# CultureTicks and StressTicks on by n, nothing else changed in the few seconds of the test.
expected() {
    local n=$1
    printf 'e2e\r\n 4 \r\n %d \r\n 1 \r\n 2 \r\n %d \r\n 7 \r\n %d \r\n 3 \r\n %d \r\n 2 \r\n 0 \r\n' \
        $((100 + n)) $((10 + n)) $((10 + n)) $((10 + n))
}

# Checks the save file against the expected bytes and prints the number of ticks it shows.
check_save() {
    local age_ticks n
    age_ticks=$(sed -n '3{s/[ \r]//g;p}' "$folder/data.brizel")
    [[ $age_ticks =~ ^[0-9]+$ ]] || fail "no AgeTicks line in: $(od -c "$folder/data.brizel")"
    n=$((age_ticks - 100))
    ((n >= 0 && n <= 60)) || fail "$n ticks in a few seconds"
    cmp -s <(expected "$n") "$folder/data.brizel" ||
        fail "save file after $n ticks: $(od -c "$folder/data.brizel"), expected: $(expected "$n" | od -c)"
    echo "$n"
}

mkdir -p "$(dirname "$screenshot")"
"$folder/ponipuramu" 2>"$folder/stderr" &
game=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --class ponipuramu | head -n 1) ||
    fail "no window within 20 seconds"
xprop -id "$window" _NET_WM_NAME | grep -qF '"e2e - ぽにぷらむ"' || fail "caption: $(xprop -id "$window" _NET_WM_NAME)"
xprop -id "$window" _NET_WM_ICON | grep -qF 'Icon (32 x 32)' || fail "the window shows no 32 by 32 icon"

timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
xdotool key --clearmodifiers ctrl+s
wait_for 100 eval '! cmp -s "$folder/prepared" "$folder/data.brizel"' || fail "Ctrl+S wrote nothing"
saved=$(check_save)

sleep 1.5 # not a check: lets a tick draw the pet for the screenshot
import -window "$window" "$screenshot" || fail "no screenshot"

"$closer" "$window" || fail "could not ask the window to close"
wait_for 100 eval '! kill -0 "$game" 2>/dev/null' || fail "the program did not end after its window closed"
wait "$game" || fail "the program ended with status $?"
game=
closed=$(check_save)
((closed >= saved)) || fail "the close saved $closed ticks after Ctrl+S had saved $saved"
cat "$folder/stderr" >&2
echo "saved after $saved ticks, closed after $closed; screenshot $screenshot"
