#!/usr/bin/env bash
# The built program on a Wayland desktop without X11, in a headless weston of its own: it shows
# its window with its caption and with the desktop entry's name as its app id (even when the
# program file is named otherwise), a screenshot is kept, and SIGTERM closes the window as a logout
# does, which saves the pet.
# Usage: wayland.sh PROGRAM PICTURES_FOLDER SCREENSHOT
set -euo pipefail
program=$1 pictures=$2 screenshot=$3
source "$(dirname "$0")/helpers.sh"
fail_details() { [ ! -f "$folder/weston.log" ] || tail -n 20 "$folder/weston.log"; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-wayland.XXXXXX")
compositor= game=
cleanup() {
    signal_children KILL "$game"
    signal_children TERM "$compositor"
    [ -z "$compositor" ] || wait "$compositor" 2>/dev/null || true
    rm -rf "$folder"
}
trap cleanup EXIT

mkdir -m 700 "$folder/runtime"
export XDG_RUNTIME_DIR=$folder/runtime WAYLAND_DISPLAY=ponipuramu-test
unset DISPLAY # no X11 to fall back on
# The screenshooter answers only with --debug; the headless output draws with pixman.
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --width=640 --height=480 \
    --idle-time=0 --no-config --debug >"$folder/weston.log" 2>&1 &
compositor=$!
wait_for 200 test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" || fail "weston did not start"

program_folder "$folder" "$program" "$pictures"
mv "$folder/ponipuramu" "$folder/my-pet" # as a player may rename it
living_pet_save way >"$folder/data.brizel"
# libwayland's own log of every request shows the caption and the window's first picture. It
# writes an object as interface@id, or since libwayland 1.23 as interface#id.
(cd "$folder/runtime" && exec env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$folder/my-pet") \
    2>"$folder/protocol" &
game=$!
# Shown: the top-level window's surface has answered the compositor's first configure and drawn.
shown() {
    local surface
    surface=$(grep -aoE 'get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#][0-9]+\)' "$folder/protocol" |
        head -n 1 | grep -oE '[0-9]+\)$' | tr -d ')') || return 1
    grep -aqE 'xdg_surface[@#][0-9]+\.ack_configure' "$folder/protocol" &&
        grep -aqE "wl_surface[@#]$surface\.attach\(wl_buffer[@#]" "$folder/protocol"
}
wait_for 200 shown || fail "no window shown within 20 seconds"
grep -aE 'xdg_toplevel[@#][0-9]+\.set_title\(' "$folder/protocol" | tail -n 1 | grep -qF '("way - ぽにぷらむ")' ||
    fail "caption: $(grep -aE 'set_title' "$folder/protocol")"
grep -aE 'xdg_toplevel[@#][0-9]+\.set_app_id\(' "$folder/protocol" | tail -n 1 | grep -qF '("ponipuramu")' ||
    fail "app id: $(grep -aE 'set_app_id' "$folder/protocol")"

sleep 1.5 # not a check: lets a tick draw the pet for the screenshot
mkdir -p "$(dirname "$screenshot")" "$folder/shot"
(cd "$folder/shot" && timeout 20 weston-screenshooter) || fail "no screenshot"
mv "$folder"/shot/*.png "$screenshot"

kill -TERM "$game"
wait_for 100 eval '! kill -0 "$game" 2>/dev/null' || fail "SIGTERM did not end the program"
wait "$game" || fail "the program ended with status $?"
game=
# Saved as the program writes the file, the tick counters on by the ticks that ran.
ticks=$(($(sed -n '3{s/[ \r]//g;p}' "$folder/data.brizel") - 100))
((ticks >= 1 && ticks <= 60)) || fail "the save file shows $ticks ticks: $(od -c "$folder/data.brizel")"
save_text way 4 $((100 + ticks)) 1 2 $((10 + ticks)) 7 $((10 + ticks)) 3 $((10 + ticks)) 2 0 |
    cmp -s - "$folder/data.brizel" ||
    fail "save file: $(od -c "$folder/data.brizel")"
[ ! -e "$folder/window.place" ] || fail "a place was kept, which Wayland does not let a program use"
echo "shown on Wayland, saved after $ticks ticks; screenshot $screenshot"
