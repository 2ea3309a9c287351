# Helpers for the end-to-end tests that drive the built program in a window under Xvfb: sourced
# by them after helpers.sh, with CLOSER set to the close_window program, on a display already.

# Starts the program (with any arguments of env before it, as in "env HOME=... PROGRAM") in the
# background and waits for its window: sets game (the process) and window (the X window).
game=
start_game() {
    "$@" 2>>"${game_stderr:-/dev/null}" &
    game=$!
    window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$game" --class ponipuramu | head -n 1) ||
        fail "no window within 20 seconds"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
}
kill_game() {
    signal_children KILL "$game"
}

caption() { xprop -id "$window" _NET_WM_NAME; }

# Waits until the program shows more than the given number of windows, the newest a message
# box, and answers it with Return (its default button).
answer_box() {
    local before=$1
    wait_for 100 eval '[ "$(xdotool search --onlyvisible --pid "$game" --class ponipuramu | wc -l)" -gt '"$before"' ]' ||
        fail "no message box came up"
    xdotool key --clearmodifiers Return
}
# The program's box, if one is up (see box_of), and the same waiting for it for 20 seconds.
game_box() { box_of "$game"; }
await_box() { await_box_of "$game" || fail "no box came up within 20 seconds"; }
# After a message box at start-up: the main window, whose caption ends in the product's name.
await_main_window() {
    window=$(timeout 20 xdotool search --all --sync --onlyvisible --pid "$game" --name 'ぽにぷらむ$' | head -n 1) ||
        fail "no main window within 20 seconds"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
}

# Types the name into the naming panel's text box, which has the focus, and gives it.
name_pet() {
    xdotool type --delay 20 "$1"
    xdotool key --clearmodifiers Tab space
}

# Asks the window to close as a window manager does and waits for the program to end well.
close_game() {
    "$CLOSER" "$window" || fail "could not ask the window to close"
    wait_for 100 eval '! kill -0 "$game" 2>/dev/null' || fail "the program did not end after its window closed"
    wait "$game" || fail "the program ended with status $?"
    game=
}

# A new pet's save file after n ticks: its four tick counters on by n, all else at the start.
new_pet_save() {
    save_text "$1" 0 "$2" 0 0 "$2" 0 "$2" 0 "$2" "$(rule newPetStressStep)" 0
}

# Checks that the file holds the new pet of the given (ASCII) name after some ticks.
check_new_pet() {
    local file=$1 name=$2 n
    n=$(sed -n '3{s/[ \r]//g;p}' "$file" 2>/dev/null)
    [[ $n =~ ^[0-9]+$ ]] && ((n <= 60)) || fail "no new pet's AgeTicks in $file: $(od -c "$file" 2>&1)"
    cmp -s <(new_pet_save "$name" "$n") "$file" ||
        fail "$file after $n ticks: $(od -c "$file"), expected: $(new_pet_save "$name" "$n" | od -c)"
}
