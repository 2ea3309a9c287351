#!/usr/bin/env bash
# The built program as a player runs it, in a real window on a virtual X display and in a program
# folder of its own with a living pet: Ctrl+S saves, closing the window saves again. Both times
# the save file must hold the pet exactly, its four tick counters on by the ticks that ran.
# Usage: save_and_close.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER SCREENSHOT
set -euo pipefail
program=$1 CLOSER=$2 pictures=$3 screenshot=$4

source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"

source "$(dirname "$0")/drive.sh"

# A Japanese folder name: the program must find its folder and save file by their UTF-8 path.
folder=$(mktemp -d "${TMPDIR:-/tmp}/ぽにぷらむ-e2e.XXXXXX")
cleanup() {
    kill_game
    rm -rf "$folder"
}
trap cleanup EXIT

program_folder "$folder" "$program" "$pictures"

# Number lines without their spaces: the program reads them, and its first save shows by its spaces.
living_pet_save e2e >"$folder/prepared"
cp "$folder/prepared" "$folder/data.brizel"

# The save file as the program writes it after n ticks: the tick counters AgeTicks, HungerTicks,
# CultureTicks and StressTicks on by n, nothing else changed in the few seconds of the test.
expected() {
    local n=$1
    save_text e2e 4 $((100 + n)) 1 2 $((10 + n)) 7 $((10 + n)) 3 $((10 + n)) 2 0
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
game_stderr=$folder/stderr
start_game "$folder/ponipuramu"
caption | grep -qF '"e2e - ぽにぷらむ"' || fail "caption: $(caption)"
# Qt may set the icon a moment after the window is mapped with its caption.
icon_shown() { xprop -id "$window" _NET_WM_ICON | grep -qF 'Icon (32 x 32)'; }
wait_for 100 icon_shown || fail "the window shows no 32 by 32 icon"

xdotool key --clearmodifiers ctrl+s
wait_for 100 eval '! cmp -s "$folder/prepared" "$folder/data.brizel"' || fail "Ctrl+S wrote nothing"
saved=$(check_save)

sleep 1.5 # not a check: lets a tick draw the pet for the screenshot
import -window "$window" "$screenshot" || fail "no screenshot"

close_game
closed=$(check_save)
((closed >= saved)) || fail "the close saved $closed ticks after Ctrl+S had saved $saved"
cat "$folder/stderr" >&2
echo "saved after $saved ticks, closed after $closed; screenshot $screenshot"
