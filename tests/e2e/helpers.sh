# Helpers of every end-to-end script, sourced first by each: the locale, a virtual X display,
# failing, waiting, and a program folder of the test's own.
# xprop and xwininfo write Japanese captions as octal escapes unless the locale is UTF-8, and Wine
# turns the command line to UTF-16 by the locale's character set.
export LC_ALL=C.UTF-8

# Runs the calling script again on a virtual X display of its own, unless it runs on one already:
# on_virtual_display bash "$0" "$@" (a wrapper may come first, as in dbus-run-session -- bash ...).
on_virtual_display() {
    [ -n "${PONIPURAMU_E2E_DISPLAY:-}" ] && return
    exec xvfb-run -a -s "-screen 0 640x480x24 -noreset" env PONIPURAMU_E2E_DISPLAY=1 "$@"
}

# Ends the test as failed; a script that defines fail_details tells more there (a log, say).
fail() {
    echo "FAIL: $*" >&2
    if declare -F fail_details >/dev/null; then fail_details >&2 || true; fi
    exit 1
}

# Sends the signal to each of the processes given that is still a child of this shell. A child
# already waited for has left its number free, and the system may have given it to any process
# since (numbers come round again within seconds on a busy machine): not this test's to signal.
signal_children() {
    local signal=$1 pid stat fields
    shift
    for pid in "$@"; do
        [ -n "$pid" ] && stat=$(cat "/proc/$pid/stat" 2>/dev/null) || continue
        # The fields after the command's name, which may hold spaces and ends at the last ")".
        read -ra fields <<<"${stat##*) }"
        [ "${fields[1]}" = "$$" ] && kill "-$signal" "$pid" 2>/dev/null
    done
    return 0
}

# Polls until the command succeeds, for at most the given number of tenths of a second.
wait_for() {
    local tenths=$1
    shift
    for ((i = 0; i < tenths; i++)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The box of the program's process PID, if one is up: its other window, titled with the product's
# name alone. Prints the box's window.
box_of() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$1" --name 'ぽにぷらむ'); do
        [ "$(xdotool getwindowname "$id")" = "ぽにぷらむ" ] && echo "$id" && return 0
    done
    return 1
}
# The same, waiting for the box for at most 20 seconds.
await_box_of() {
    wait_for 200 box_of "$1"
}

# Makes FOLDER a program folder: a copy of PROGRAM (not a link: the program finds its folder
# through its own resolved path) and kelo/ with the pictures of PICTURES, or empty without them.
program_folder() {
    local folder=$1 program=$2 pictures=${3:-}
    mkdir -p "$folder"
    cp "$program" "$folder/ponipuramu"
    if [ -n "$pictures" ] && [ -d "$pictures" ]; then cp -r "$pictures" "$folder/kelo"; else mkdir "$folder/kelo"; fi
}

# save_text NAME NUMBERS...: a save file as the program writes it.
source "$(dirname "${BASH_SOURCE[0]}")/../support/save_text.sh"

# A living pet's save file, its number lines without the program's spaces (a first save shows by
# them): Age 4, AgeTicks 100, Shape 1, Hunger 2, HungerTicks 10, Culture 7, CultureTicks 10,
# Stress 3, StressTicks 10, StressStep 2, GameOver 0.
living_pet_save() {
    save_text "$1" 4 100 1 2 10 7 10 3 10 2 0 | sed '2,$ s/ //g'
}
