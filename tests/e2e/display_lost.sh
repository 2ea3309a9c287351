#!/usr/bin/env bash
# The display ends under the running program (the X server or the Wayland compositor is killed):
# the program saves the pet, once, before it ends, and ends with a failure status.
# With an order and a preload library that slows every fsync, the session ends as at a logout
# while the closing save waits on a slow disk: SIGTERM and the display's end one after the other,
# the second while the save of the first is under way (signal-first, display-first), or both at
# once (together). Whatever ends the program waits for that save.
# Usage: display_lost.sh x11|wayland PROGRAM PICTURES_FOLDER [ORDER SLOW_FSYNC_LIBRARY]
set -euo pipefail
kind=$1 program=$2 pictures=$3 order=${4:-} slow=${5:-}
source "$(dirname "$0")/helpers.sh"

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-display-lost.XXXXXX")
display= game=
cleanup() {
    signal_children KILL "$game" "$display"
    rm -rf "$folder"
}
trap cleanup EXIT
fail_details() { cat "$folder/stderr"; }

program_folder "$folder" "$program" "$pictures"
# Hunger 2, number lines without the program's spaces: any save of the program's shows.
living_pet_save lost >"$folder/prepared"
cp "$folder/prepared" "$folder/data.brizel"
mkdir -m 700 "$folder/runtime"
export XDG_RUNTIME_DIR=$folder/runtime
# The game alone is slowed, not the display.
slowed=()
[ -z "$order" ] || slowed=(env LD_PRELOAD="$slow" PONIPURAMU_FSYNC_BEGUN="$folder/fsync-begun")

if [ "$kind" = x11 ]; then
    Xvfb -displayfd 3 -screen 0 640x480x24 -noreset -nolisten tcp 3>"$folder/display" 2>/dev/null &
    display=$!
    wait_for 200 test -s "$folder/display" || fail "Xvfb did not start"
    export DISPLAY=:$(cat "$folder/display")
    unset WAYLAND_DISPLAY
    "${slowed[@]}" "$folder/ponipuramu" 2>"$folder/stderr" &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" --class ponipuramu | head -n 1) ||
        fail "no window within 20 seconds"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
    # The focus starts on the load button; the meal button is the fifth after it.
    xdotool key --clearmodifiers Tab Tab Tab Tab Tab space
else
    export WAYLAND_DISPLAY=ponipuramu-lost
    unset DISPLAY
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --width=640 --height=480 \
        --idle-time=0 --no-config >/dev/null 2>&1 &
    display=$!
    wait_for 200 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"
    (cd "$folder/runtime" && exec env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "${slowed[@]}" "$folder/ponipuramu") \
        2>"$folder/stderr" &
    game=$!
    # Shown: the window has drawn its first picture (libwayland 1.23 writes wl_surface#id).
    wait_for 200 grep -aqE 'wl_surface[@#][0-9]+\.attach\(wl_buffer[@#]' "$folder/stderr" || fail "no window shown"
fi

end_display() {
    kill -KILL "$display"
    wait "$display" 2>/dev/null || true
    display=
}
# What the test's own start-up may have synced is no save.
rm -f "$folder/fsync-begun"
case $order in
'') end_display ;;
signal-first | display-first)
    if [ "$order" = signal-first ]; then kill -TERM "$game"; else end_display; fi
    wait_for 200 test -e "$folder/fsync-begun" || fail "no save began"
    if [ "$order" = signal-first ]; then end_display; else kill -TERM "$game"; fi
    ;;
together)
    kill -TERM "$game"
    end_display
    ;;
esac
timeout 20 tail --pid="$game" -f /dev/null || fail "the program did not end with its display"
status=0
wait "$game" || status=$?
game=
# Ended by the signal, the program may end well before it finds its display gone.
[ -n "$order" ] || [ "$status" -ne 0 ] || fail "the program ended with status 0 when its display was gone"

ticks=$(($(sed -n '3{s/[ \r]//g;p}' "$folder/data.brizel") - 100))
((ticks >= 0 && ticks <= 60)) || fail "the save file shows $ticks ticks: $(od -c "$folder/data.brizel")"
hunger=$(sed -n '5p' "$folder/data.brizel")
[ "$kind" = wayland ] || [ "$hunger" = $' 0 \r' ] || fail "the meal is not saved: $(od -c "$folder/data.brizel")"
[ "$(sed -n '2p' "$folder/data.brizel")" = $' 4 \r' ] || fail "not saved by the program: $(od -c "$folder/data.brizel")"
ls "$folder" | grep -q '\.tmp' && fail "a temporary file is left: $(ls "$folder")"
echo "the $kind display ended${order:+ ($order, a slow disk)}: saved after $ticks ticks, status $status"
