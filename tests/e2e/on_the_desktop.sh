#!/usr/bin/env bash
# The built program on an X desktop: its window's class is the desktop entry's name even when the
# program file is named otherwise, it opens where it was closed, wholly on the screen even when
# it was closed on a screen that is gone, it asks for the player's attention when its pet
# grows hungry while another window holds the focus, and it loads no image plug-in to show its
# pictures.
# Usage: on_the_desktop.sh PROGRAM CLOSE_WINDOW ATTENTION_WATCH PICTURE_FOLDER
set -euo pipefail
program=$1 closer=$2 watcher=$3 pictures=$4
source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"
fail_details() { cat "$folder/stderr" 2>/dev/null; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-desktop.XXXXXX")
game= watch=
cleanup() {
    signal_children KILL "$game" "$watch"
    rm -rf "$folder"
}
trap cleanup EXIT
program_folder "$folder" "$program" "$pictures"
mv "$folder/ponipuramu" "$folder/my-pet" # as a player may rename it
# A hungry pet: the first tick writes the hungry message.
save_text desk 4 100 1 $(($(rule hungryLevel) + 1)) 10 7 10 3 10 2 0 >"$folder/data.brizel"

start() {
    "$folder/my-pet" 2>>"$folder/stderr" &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game" . | head -n 1) ||
        fail "no window within 20 seconds"
}
place() { xdotool getwindowgeometry "$window" | sed -n 's/^ *Position: \([-0-9]*\),\([-0-9]*\) .*/\1 \2/p'; }
close() {
    "$closer" "$window" || fail "could not ask the window to close"
    for ((i = 0; i < 100; i++)); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    wait "$game" || fail "the program ended with status $?"
    game=
}

# Closed far off this 640 by 480 screen, on a screen that was unplugged since: it comes back
# wholly onto the screen, at its right and bottom edges.
printf '3000 2000\n' >"$folder/window.place"
start
# The class that the desktop entry's StartupWMClass names, so that a dock groups the window with
# its launcher; the instance is the program's name, as X11's convention has it.
xprop -id "$window" WM_CLASS | grep -qxF 'WM_CLASS(STRING) = "my-pet", "ponipuramu"' ||
    fail "the window's class: $(xprop -id "$window" WM_CLASS)"
read -r left top < <(place)
read -r width height < <(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2/p')
[ "$left $top" = "$((640 - width)) $((480 - height))" ] || fail "opened at $left $top, ${width}x$height"

# Closed where the player moved it, it opens there next time.
xdotool windowmove --sync "$window" 50 60
close
[ "$(cat "$folder/window.place")" = "50 60" ] || fail "the place kept is '$(cat "$folder/window.place")'"
# The watcher's window takes the focus before the game starts, so the game is not the active one
# when its first tick finds the pet hungry.
"$watcher" 20 >"$folder/watch" &
watch=$!
for ((i = 0; i < 100; i++)); do grep -q ready "$folder/watch" && break; sleep 0.1; done
grep -q ready "$folder/watch" || fail "the watcher did not take the focus"
start
[ "$(place)" = "50 60" ] || fail "opened at $(place) instead of 50 60"
wait "$watch" || fail "the game did not ask for attention"
watch=
[ "$(tail -n 1 "$folder/watch")" = "$window" ] || fail "window $(tail -n 1 "$folder/watch") asked, not $window"
# That first tick showed the pet's PNG frame, and no image plug-in was loaded for it or for the
# window: Qt reads PNG itself, and loads every plug-in only to guess another format.
plugins=$(grep -o '/[^ ]*/imageformats/[^ ]*' "/proc/$game/maps" | sort -u || true)
[ -z "$plugins" ] || fail "image plug-ins loaded: $plugins"
close
cat "$folder/stderr" >&2
echo "opened on the screen, at its kept place, and called for attention"
