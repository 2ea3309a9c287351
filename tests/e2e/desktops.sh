#!/usr/bin/env bash
# The built program under a window manager with two virtual desktops (openbox, on a virtual X
# display). However the running copy's window was put out of sight, a second start on its folder
# shows it (mapped, on the current desktop, in front and active) and ends with status 0: the view
# moved to the other desktop, the window sent to the other desktop, the window minimised, the window
# unmapped by another client (which withdraws it from the window manager), and the view moved away
# while a question is open in the window, which is then the one shown.
# Usage: desktops.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER
set -euo pipefail
program=$1 CLOSER=$2 pictures=$3
source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"
source "$(dirname "$0")/drive.sh"

root=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-desktops.XXXXXX")
manager= cover=
cleanup() {
    kill_game
    signal_children KILL "$cover"
    signal_children TERM "$manager"
    rm -rf "$root"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$root/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The window manager, with a configuration of the test's own.
cat >"$root/openbox.xml" <<'EOF'
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><desktops><number>2</number></desktops></openbox_config>
EOF
XDG_CONFIG_HOME=$root openbox --config-file "$root/openbox.xml" >"$root/openbox.log" 2>&1 &
manager=$!
desktops() { xprop -root _NET_NUMBER_OF_DESKTOPS | grep -q '= 2$'; }
wait_for 200 desktops || fail "openbox did not start with two desktops: $(cat "$root/openbox.log")"

# A property of a window (or of the root) as a number: its first value.
number() {
    local value
    value=$(xprop "$@" | sed -n 's/^[^=#]*[=#] *\(0x[0-9a-f]*\|[0-9]*\).*/\1/p')
    echo $((${value:--1}))
}
# Mapped, on the current desktop and active.
shown() {
    xwininfo -id "$1" | grep -q 'Map State: IsViewable' &&
        [ "$(number -id "$1" _NET_WM_DESKTOP)" = "$(number -root _NET_CURRENT_DESKTOP)" ] &&
        [ "$(number -root _NET_ACTIVE_WINDOW)" = "$(($1))" ]
}

for folder in one cover; do
    program_folder "$root/$folder" "$program" "$pictures"
    living_pet_save "$folder" >"$root/$folder/data.brizel"
done
"$root/cover/ponipuramu" 2>>"$root/stderr" &
cover=$!
cover_window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$cover" --class ponipuramu | head -n 1) ||
    fail "no window of the other folder's copy"
game_stderr=$root/stderr
start_game "$root/one/ponipuramu"

for hiding in view-moved window-moved minimised unmapped question; do
    # Each case from the first desktop, with the other copy's window in front.
    xdotool set_desktop 0
    xdotool set_desktop_for_window "$window" 0
    xdotool windowactivate --sync "$cover_window"
    target=$window
    case $hiding in
    view-moved) xdotool set_desktop 1 ;;
    window-moved) xdotool set_desktop_for_window "$window" 1 ;;
    minimised) xdotool windowminimize --sync "$window" ;;
    unmapped) xdotool windowunmap --sync "$window" ;;
    question)
        xdotool windowactivate --sync "$window"
        xdotool key --clearmodifiers ctrl+l
        target=$(await_box)
        xdotool set_desktop 1
        ;;
    esac
    wait_for 100 eval '! shown "$target"' || fail "the window is still shown after it was $hiding"
    status=0
    timeout 30 "$root/one/ponipuramu" 2>>"$root/stderr" || status=$?
    [ $status -eq 0 ] || fail "the second start ($hiding) ended with status $status"
    wait_for 100 shown "$target" ||
        fail "the second start did not show the $hiding window: $(xwininfo -id "$target" | grep 'Map State')," \
            "desktop $(number -id "$target" _NET_WM_DESKTOP) of $(number -root _NET_CURRENT_DESKTOP)," \
            "active $(number -root _NET_ACTIVE_WINDOW)"
    # The question's close button answers No.
    [ "$hiding" != question ] || "$CLOSER" "$target" || fail "could not close the load question"
    echo "the window $hiding was shown by the second start"
done
close_game
[ "$(sed -n 1p "$root/one/data.brizel")" = $'one\r' ] || fail "the first copy did not save its own pet"
