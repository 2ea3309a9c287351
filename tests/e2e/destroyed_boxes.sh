#!/usr/bin/env bash
# A box of the built program that another X client destroys (as xkill or xdotool windowkill do)
# counts as answered, as its close button answers: No to the reset and load questions, OK to a
# message. Nothing waits on a box that is gone: the main window works again (its buttons, its
# menu, Ctrl+S and its close), the clock runs again, a later start raises the window, and a
# message's text, which no one could read, goes to standard error.
# Usage: destroyed_boxes.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER
set -euo pipefail
program=$1 CLOSER=$2 pictures=$3
source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"
source "$(dirname "$0")/drive.sh"

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-destroyed-boxes.XXXXXX")
cleanup() {
    kill_game
    rm -rf "$folder"
}
trap cleanup EXIT
fail_details() { cat "$game_stderr"; }
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
program_folder "$folder" "$program" "$pictures"
game_stderr=$folder/stderr

# The save file's line; number lines without their spaces and CR.
save_line() { sed -n "$1{s/[ \r]//g;p}" "$folder/data.brizel"; }
# Ctrl+S has saved a pet of the given hunger that is still the living one of the start (age 4),
# with more ticks on it than the given number.
saved_after() {
    xdotool key --clearmodifiers ctrl+s
    [ "$(sed -n 2p "$folder/data.brizel")" = $' 4 \r' ] && [ "$(save_line 5)" = "$1" ] && [ "$(save_line 3)" -gt "$2" ]
}

# The focus starts on the load button (Command6); the reset button is the second after it.
for question in reset load; do
    living_pet_save destroyed >"$folder/data.brizel"
    : >"$game_stderr"
    start_game "$folder/ponipuramu"
    case $question in
    reset) xdotool key --clearmodifiers Tab Tab space ;;
    load) xdotool key --clearmodifiers ctrl+l ;;
    esac
    box=$(await_box)
    "$CLOSER" --destroy "$box" || fail "could not destroy the $question question's box"

    # The buttons: the meal button, in the right column of the main panel.
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus again"
    xdotool mousemove --window "$window" 140 59 click 1
    wait_for 100 saved_after 0 100 || fail "after the $question question's box was destroyed, no meal was saved" \
        "by Ctrl+S, or the pet was not kept: $(od -c "$folder/data.brizel")"
    # The clock, which the question stopped, runs again: a later save shows more ticks.
    ticks=$(save_line 3)
    wait_for 100 saved_after 0 "$ticks" || fail "the clock stopped for good by the $question question's box"
    # The menu: its version item opens a message, which the window's close button answers.
    xdotool mousemove --window "$window" 95 8 click 1
    box=$(await_box)
    "$CLOSER" "$box" || fail "could not close the version box"
    wait_for 100 eval '! game_box >/dev/null' || fail "the version box did not close"
    # A later start raises the window and ends, with no box of its own.
    status=0
    timeout 30 "$folder/ponipuramu" 2>>"$game_stderr" || status=$?
    [ $status -eq 0 ] || fail "a later start after the $question question's box ended with status $status"
    close_game
    echo "the $question question's destroyed box counted as No"
done

# A message's box destroyed: the version message, whose text reaches standard error.
living_pet_save destroyed >"$folder/data.brizel"
: >"$game_stderr"
start_game "$folder/ponipuramu"
xdotool mousemove --window "$window" 95 8 click 1
box=$(await_box)
"$CLOSER" --destroy "$box" || fail "could not destroy the version box"
timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus again"
wait_for 100 saved_after 2 100 || fail "after the version box was destroyed, Ctrl+S did not save"
grep -q '^バージョン ' "$game_stderr" || fail "the destroyed version box's text is not on standard error"
close_game
echo "a destroyed message box counted as OK, its text on standard error"
