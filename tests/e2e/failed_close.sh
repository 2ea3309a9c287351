#!/usr/bin/env bash
# The built program whose save at closing fails (a folder has taken the save file's place while
# it ran): it says so in a box and, however that box ends, the program ends with a failure status,
# so that whatever started it knows the pet was not saved. The box is answered (OK), or destroyed
# by another client; or, while it waits, a second request to end comes (SIGTERM, SIGINT or SIGHUP,
# as at a shutdown after the session's first SIGTERM), or the display ends: then the program ends
# at once, and the failure's text, which the box could not show, goes to standard error.
# Usage: failed_close.sh PROGRAM CLOSE_WINDOW
set -euo pipefail
program=$1 closer=$2
source "$(dirname "$0")/helpers.sh"

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-failed-close.XXXXXX")
display= game=
end_display() {
    signal_children KILL "$display"
    wait "$display" 2>/dev/null || true
    display=
}
cleanup() {
    signal_children KILL "$game"
    [ -z "$display" ] || end_display
    rm -rf "$folder"
}
trap cleanup EXIT
fail_details() { cat "$folder/stderr"; }
program_folder "$folder" "$program"
mkdir -m 700 "$folder/runtime"
export XDG_RUNTIME_DIR=$folder/runtime

for ending in ok destroyed TERM INT HUP display; do
    # A display of each case's own, so that its end ends no other case.
    rm -f "$folder/display"
    Xvfb -displayfd 3 -screen 0 640x480x24 -noreset -nolisten tcp 3>"$folder/display" 2>/dev/null &
    display=$!
    wait_for 200 test -s "$folder/display" || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$folder/display")

    rm -rf "$folder/data.brizel"
    living_pet_save e2e >"$folder/data.brizel"
    "$folder/ponipuramu" 2>"$folder/stderr" &
    game=$!
    window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$game" --name ' - ぽにぷらむ$' | head -n 1) ||
        fail "no window within 20 seconds"
    rm "$folder/data.brizel"
    mkdir -p "$folder/data.brizel/keep"

    # The first request to end: the window's close button, or the session's SIGTERM.
    case $ending in
    TERM | INT | HUP) kill -TERM "$game" ;;
    *) "$closer" "$window" || fail "could not ask the window to close" ;;
    esac
    box=$(await_box_of "$game") || fail "no message box within 20 seconds ($ending)"
    case $ending in
    ok)
        # Its one button, OK, sits in the box's lower right corner.
        eval "$(xdotool getwindowgeometry --shell "$box")"
        xdotool mousemove --sync $((X + WIDTH - 50)) $((Y + HEIGHT - 24)) click 1
        ;;
    destroyed) "$closer" --destroy "$box" || fail "could not destroy the box" ;;
    display) end_display ;;
    *) kill -"$ending" "$game" ;;
    esac
    status=0
    timeout 20 tail --pid="$game" -f /dev/null || fail "the program did not end after its box ($ending)"
    wait "$game" || status=$?
    game=
    [ "$status" -eq 1 ] || fail "the program ended with status $status after its box ($ending), not 1"
    [ -d "$folder/data.brizel/keep" ] || fail "the folder in the save file's place is gone ($ending)"
    if [ "$ending" != ok ]; then
        grep -q '^ペットを保存できませんでした。$' "$folder/stderr" ||
            fail "the failure's text is not on standard error ($ending)"
    fi
    [ -z "$display" ] || end_display
    echo "the failed save at closing, its box ended by $ending, ended the program with status $status"
done
