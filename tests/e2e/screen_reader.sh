#!/usr/bin/env bash
# The built program as a screen reader meets it: on a virtual X display, with a private session
# bus and accessibility bus of its own, a script reads the window's tree through AT-SPI. The pet
# of the save file starves on the first tick, so the picture's words must change to its death.
# Usage: screen_reader.sh PROGRAM PICTURES_FOLDER
set -euo pipefail
program=$1 pictures=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/helpers.sh"
on_virtual_display dbus-run-session -- bash "$0" "$@"

folder=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-a11y.XXXXXX")
cleanup() {
    rm -rf "$folder"
}
trap cleanup EXIT

# The first call starts the accessibility bus's launcher, which the session bus knows to start.
for ((i = 0; ; i++)); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    [ $i -lt 300 ] || fail "the accessibility bus did not start"
    sleep 0.1
done

program_folder "$folder" "$program" "$pictures"
# Hunger one below the deadly level and HungerTicks one below its rise: the first tick starves the pet.
save_text pochi 4 100 1 $(($(rule deadlyLevel) - 1)) $(($(rule ticksPerHunger) - 1)) 7 10 3 10 2 0 \
    >"$folder/data.brizel"

# Debian's own Python, which has the GObject bindings of AT-SPI; it starts the game itself once it
# listens, and closes it at the end.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb /usr/bin/python3 "$here/screen_reader.py" \
    "$folder/ponipuramu" || fail "the screen reader's view, above"
echo "screen reader: passed"
