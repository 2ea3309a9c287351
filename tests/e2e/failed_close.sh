#!/usr/bin/env bash
# The built program whose save at closing fails (a folder has taken the save file's place while
# it ran): it says so in a box and, once that is answered, ends with a failure status, so that
# whatever started it knows the pet was not saved.
# Usage: failed_close.sh PROGRAM CLOSE_WINDOW
set -euo pipefail
program=$1 closer=$2
source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-failed-close.XXXXXX")
game=
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT

program_folder "$folder" "$program"
living_pet_save e2e >"$folder/data.brizel"

"$folder/ponipuramu" 2>"$folder/stderr" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --name ' - ぽにぷらむ$' | head -n 1) ||
    fail "no window within 20 seconds"
rm "$folder/data.brizel"
mkdir -p "$folder/data.brizel/keep"

"$closer" "$window" || fail "could not ask the window to close"
# The box is the program's other window, titled with the product name alone.
message_box() {
    local id
    for id in $(xdotool search --onlyvisible --pid "$game" --name 'ぽにぷらむ'); do
        [ "$(xdotool getwindowname "$id")" = "ぽにぷらむ" ] && echo "$id" && return 0
    done
    return 1
}
box=
for ((try = 0; try < 200; try++)); do
    box=$(message_box) && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message box within 20 seconds"
# Its one button, OK, sits in the box's lower right corner.
eval "$(xdotool getwindowgeometry --shell "$box")"
xdotool mousemove --sync $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
status=0
timeout 20 tail --pid="$game" -f /dev/null || fail "the program did not end after its box"
wait "$game" || status=$?
game=
[ "$status" -ne 0 ] || fail "the program ended with status 0 although its pet was not saved"
[ -d "$folder/data.brizel/keep" ] || fail "the folder in the save file's place is gone"
echo "the failed save at closing ended the program with status $status"
