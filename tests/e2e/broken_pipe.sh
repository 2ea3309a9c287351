#!/usr/bin/env bash
# The built program whose standard error is a pipe that no one reads any more (a launcher that
# has ended, a closed terminal, "| head"): a warning there is lost, never the game. At the start,
# where the first warning comes before the window (no runtime folder for the guard), the window
# opens; mid-game, where every picture breaks, the warning's write fails and the game plays on, and
# its close saves and ends with status 0.
# Usage: broken_pipe.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER
set -euo pipefail
program=$1 CLOSER=$2 pictures=$3
source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"
source "$(dirname "$0")/drive.sh"

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-broken-pipe.XXXXXX")
tracer=
cleanup() {
    kill_game
    signal_children KILL "$tracer"
    rm -rf "$folder"
}
trap cleanup EXIT
program_folder "$folder" "$program" "$pictures"
living_pet_save broken >"$folder/data.brizel"

# Runs the command that follows with standard error a pipe whose reading end is closed, and
# SIGPIPE as a program finds it by default: whatever started this test may have it ignored. The
# command keeps the process, and so its id.
with_broken_stderr=(python3 -c 'import os, signal, sys
reading, writing = os.pipe()
os.close(reading)
os.dup2(writing, 2)
signal.signal(signal.SIGPIPE, signal.SIG_DFL)
os.execvp(sys.argv[1], sys.argv[1:])')

# The start, whose first warning says that no guard can be laid.
"${with_broken_stderr[@]}" env -u XDG_RUNTIME_DIR "$folder/ponipuramu" &
game=$!
window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$game" --class ponipuramu | head -n 1) || {
    kill -0 "$game" 2>/dev/null && fail "no window within 20 seconds"
    status=0
    wait "$game" || status=$?
    game=
    fail "no window with standard error a broken pipe; the program ended with status $status"
}
close_game
echo "the start played with standard error a broken pipe"

# Mid-game: every write that fails is traced, so that the test knows when the warning came.
export XDG_RUNTIME_DIR=$folder/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
"${with_broken_stderr[@]}" strace -f -qq -o "$folder/trace" -e trace=write -e status=failed "$folder/ponipuramu" &
tracer=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --class ponipuramu | head -n 1) || fail "no window"
for picture in "$folder"/kelo/*; do printf 'not a picture' >"$picture"; done
wait_for 200 grep -q 'EPIPE\|SIGPIPE' "$folder/trace" || fail "no warning of the broken pictures within 20 seconds"
# Still playing: Ctrl+S saves (the first save writes its number lines with their spaces).
timeout 10 xdotool windowfocus --sync "$window" || fail "the window is gone after the warning: $(tail -n 3 "$folder/trace")"
xdotool key --clearmodifiers ctrl+s
wait_for 100 eval '[ "$(sed -n 2p "$folder/data.brizel")" = $'"'"' 4 \r'"'"' ]' || fail "Ctrl+S did not save after the warning"
"$CLOSER" "$window" || fail "could not ask the window to close"
status=0
timeout 20 tail --pid="$tracer" -f /dev/null || fail "the program did not end after its window closed"
wait "$tracer" || status=$?
tracer=
[ $status -eq 0 ] || fail "the program ended with status $status after its warning: $(tail -n 3 "$folder/trace")"
echo "mid-game, a warning to a broken pipe failed and the game played on"
