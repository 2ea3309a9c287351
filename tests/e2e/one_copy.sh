#!/usr/bin/env bash
# One running copy for each save folder, with the built program in real windows on a virtual X
# display. A second start on the folder raises the running copy's window above another one and
# ends, with no window of its own and the save file neither read nor written; when the running copy
# cannot answer (stopped), the second start says so in a box and ends, and ends as well when
# another client destroys that box; a window or question of the running copy that another client
# unmapped is mapped again; a copy killed with SIGKILL blocks no later start, nor does another's
# lock on the folder. Closing the running copy saves its own pet, and so does a copy whose window
# another client destroyed. Nothing at the older versions' lock path keeps a start out, and a
# folder named in Shift-JIS bytes keeps its one copy when every file but the program is removed.
# Usage: one_copy.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER SCREENSHOT
set -euo pipefail
program=$1 closer=$2 pictures=$3 screenshot=$4
source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"

root=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-one-copy.XXXXXX")
started=()
cleanup() {
    signal_children CONT "${started[@]}"
    signal_children KILL "${started[@]}"
    rm -rf "$root"
}
trap cleanup EXIT
# The player's runtime folder, where the running copy keeps its lock and the raise channel.
export XDG_RUNTIME_DIR=$root/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A program folder with a living pet of the given name.
make_folder() {
    local folder=$root/$1
    program_folder "$folder" "$program" "$pictures"
    living_pet_save "$2" >"$folder/data.brizel"
    cp "$folder/data.brizel" "$folder/prepared"
}

start() {
    "$root/$1/ponipuramu" 2>>"$root/stderr" &
    started+=($!)
}

# The window whose caption is the text, once shown.
window_named() {
    timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1
}

# True when the first window lies above the second: xwininfo lists the root's children top first.
above() {
    local order
    order=$(xwininfo -root -children | awk '$1 ~ /^0x/ {print $1}')
    local top bottom
    top=$(grep -nx "$(printf '0x%x' "$1")" <<<"$order" | cut -d: -f1)
    bottom=$(grep -nx "$(printf '0x%x' "$2")" <<<"$order" | cut -d: -f1)
    [ -n "$top" ] && [ -n "$bottom" ] && [ "$top" -lt "$bottom" ]
}

# Closes a copy's window and checks that the copy saved and ended with status 0.
close_copy() {
    local copy=$1 window=$2 what=$3 status=0
    "$closer" "$window" || fail "could not close the window of $what"
    wait "$copy" || status=$?
    [ $status -eq 0 ] || fail "$what ended with status $status"
}

game_windows() {
    xwininfo -root -children | grep -c ' - ぽにぷらむ"' || true
}

make_folder one first
make_folder two cover
one=$root/one

start one
first=${started[-1]}
first_window=$(window_named "first - ぽにぷらむ") || fail "no window of the first copy"
start two
cover_window=$(window_named "cover - ぽにぷらむ") || fail "no window of the other folder's copy"
above "$cover_window" "$first_window" || fail "the later window does not lie above the first one"

# The second start on the folder ends at once and puts the first copy's window on top. It must not
# read the save file: for it, the file is a FIFO that no one writes, which a read would wait on.
mv "$one/data.brizel" "$one/data.brizel.kept"
mkfifo "$one/data.brizel"
status=0
timeout 30 "$one/ponipuramu" 2>>"$root/stderr" || status=$?
rm "$one/data.brizel"
mv "$one/data.brizel.kept" "$one/data.brizel"
[ $status -eq 0 ] || fail "the second start ended with status $status"
wait_for 100 above "$first_window" "$cover_window" || fail "the second start did not raise the first copy's window"
[ "$(game_windows)" -eq 2 ] || fail "$(game_windows) game windows after the second start"
cmp -s "$one/prepared" "$one/data.brizel" || fail "the save file changed at the second start"

# A running copy that does not answer: the second start says in a box that the game is running.
kill -STOP "$first"
start one
later=${started[-1]}
box=$(window_named "ぽにぷらむ") || fail "no box from a second start on a stopped copy"
mkdir -p "$(dirname "$screenshot")"
import -window "$box" "$screenshot" || fail "no screenshot"
"$closer" "$box" || fail "could not close the box"
status=0
timeout 20 tail --pid="$later" -f /dev/null || fail "the second start did not end after its box"
wait "$later" || status=$?
[ $status -eq 0 ] || fail "the second start ended with status $status after its box"
# Its box destroyed by another client counts as answered: the second start ends.
start one
later=${started[-1]}
box=$(window_named "ぽにぷらむ") || fail "no box from another second start on a stopped copy"
"$closer" --destroy "$box" || fail "could not destroy the box"
status=0
timeout 20 tail --pid="$later" -f /dev/null || fail "the second start lingered after its box was destroyed"
wait "$later" || status=$?
[ $status -eq 0 ] || fail "the second start ended with status $status after its box was destroyed"
kill -CONT "$first"
[ "$(game_windows)" -eq 2 ] || fail "$(game_windows) game windows after the box"

# A window that another client unmapped, or the question open in it: a second start maps it again,
# above the other window.
mapped() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }
for hidden in window question; do
    xdotool windowraise "$cover_window"
    wait_for 100 above "$cover_window" "$first_window" || fail "could not raise another window over the first copy's"
    target=$first_window
    if [ "$hidden" = question ]; then
        timeout 10 xdotool windowfocus --sync "$first_window" || fail "the first copy's window took no focus"
        xdotool key --clearmodifiers ctrl+l
        target=$(window_named "ぽにぷらむ") || fail "no load question in the first copy"
    fi
    xdotool windowunmap --sync "$target"
    status=0
    timeout 30 "$one/ponipuramu" 2>>"$root/stderr" || status=$?
    [ $status -eq 0 ] || fail "the second start on the unmapped $hidden ended with status $status"
    wait_for 100 mapped "$target" || fail "the second start left the first copy's $hidden unmapped"
    wait_for 100 above "$target" "$cover_window" || fail "the first copy's $hidden is not above the other window"
    # The question's close button answers No.
    [ "$hidden" = window ] || "$closer" "$target" || fail "could not close the load question"
done
[ "$(game_windows)" -eq 2 ] || fail "$(game_windows) game windows after the unmapped ones"

# Closing the first copy saves its own pet, which none of the later starts read or wrote.
close_copy "$first" "$first_window" "the first copy"
[ "$(head -n 1 "$one/data.brizel" | tr -d '\r')" = first ] || fail "the save file holds $(head -n 1 "$one/data.brizel")"
[ "$(sed -n 2p "$one/data.brizel" | tr -d '\r ')" = 4 ] || fail "the save file is not the first copy's pet"

# A copy killed with SIGKILL leaves its lock behind, which blocks no later start.
start one
killed=${started[-1]}
window_named "first - ぽにぷらむ" >/dev/null || fail "no window after a normal close"
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
start one
next=${started[-1]}
next_window=$(window_named "first - ぽにぷらむ") || fail "a lock left by a killed copy blocked the next start"
close_copy "$next" "$next_window" "the copy after the killed one"

# Whoever else locks the save folder (the player's own backup job; as root, another user's process
# too) changes nothing: the first start plays and a second one raises its window.
holders=(backup-job)
[ "$(id -u)" -ne 0 ] || holders+=(another-user)
chmod 755 "$root"
for holder in "${holders[@]}"; do
    locked=$root/locked-$holder
    make_folder "locked-$holder" locked
    as=()
    [ "$holder" = backup-job ] || as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    # The process that takes the lock holds it, with no child to outlive it.
    "${as[@]}" bash -c 'exec 9<"$1" && flock 9 && exec sleep 600' _ "$locked" >/dev/null 2>&1 &
    lock_holder=$!
    started+=($lock_holder)
    wait_for 100 eval '! flock -n "$locked" true' || fail "the $holder did not lock the folder"
    start "locked-$holder"
    locked_copy=${started[-1]}
    locked_window=$(window_named "locked - ぽにぷらむ") || fail "no window beside the $holder's lock"
    status=0
    timeout 30 "$locked/ponipuramu" 2>>"$root/stderr" || status=$?
    [ $status -eq 0 ] || fail "the second start beside the $holder's lock ended with status $status"
    [ "$(game_windows)" -eq 2 ] || fail "$(game_windows) game windows beside the $holder's lock"
    close_copy "$locked_copy" "$locked_window" "the copy beside the $holder's lock"
    kill "$lock_holder"
done

# A window destroyed by another client is a close: the copy saves and ends, and the next start plays.
make_folder destroyed destroyed
start destroyed
destroyed_copy=${started[-1]}
destroyed_window=$(window_named "destroyed - ぽにぷらむ") || fail "no window in the folder of the destroyed window"
"$closer" --destroy "$destroyed_window" || fail "could not destroy the window"
status=0
timeout 20 tail --pid="$destroyed_copy" -f /dev/null || fail "the copy ran on without its window"
wait "$destroyed_copy" || status=$?
[ $status -eq 0 ] || fail "the copy whose window was destroyed ended with status $status"
[ "$(sed -n 2p "$root/destroyed/data.brizel")" = $' 4 \r' ] || fail "the copy whose window was destroyed did not save"
start destroyed
next=${started[-1]}
next_window=$(window_named "destroyed - ぽにぷらむ") || fail "no start played after the window was destroyed"
close_copy "$next" "$next_window" "the copy after the destroyed window"

# Whatever an older version's lock file left at its path keeps no start out, and is left there.
make_folder odd odd
lock=$root/odd/data.brizel.lock
for what in empty garbage other-machine fifo device; do
    rm -rf "$lock"
    case $what in
    empty) : >"$lock" ;;
    garbage) printf '\377\000 garbage\n\n' >"$lock" ;;
    other-machine) printf '1\nponipuramu\nanother-machine\n' >"$lock" ;;
    fifo) mkfifo "$lock" ;;
    device) ln -s /dev/zero "$lock" ;;
    esac
    start odd
    odd=${started[-1]}
    odd_window=$(window_named "odd - ぽにぷらむ") || fail "no window with $what at the old lock's path"
    close_copy "$odd" "$odd_window" "the copy with $what at the old lock's path"
    [ -e "$lock" ] || [ -L "$lock" ] || fail "$what at the old lock's path was removed"
done

# A folder named in Shift-JIS bytes, as a zip made on Windows unpacks it: a second start raises its
# copy, even when every file but the program and its pictures was removed meanwhile.
sjis=$'\x83\x7c\x83\x6a'
make_folder "$sjis" sjis
start "$sjis"
sjis_copy=${started[-1]}
sjis_window=$(window_named "sjis - ぽにぷらむ") || fail "no window in the Shift-JIS folder"
find "$root/$sjis" -mindepth 1 -maxdepth 1 ! -name ponipuramu ! -name kelo -exec rm -rf {} +
xdotool windowraise "$cover_window"
wait_for 100 above "$cover_window" "$sjis_window" || fail "could not raise another window over the Shift-JIS copy"
status=0
timeout 30 "$root/$sjis/ponipuramu" 2>>"$root/stderr" || status=$?
[ $status -eq 0 ] || fail "the second start in the Shift-JIS folder ended with status $status"
wait_for 100 above "$sjis_window" "$cover_window" || fail "the second start did not raise the Shift-JIS copy"
[ "$(game_windows)" -eq 2 ] || fail "$(game_windows) game windows after the second start in the Shift-JIS folder"
close_copy "$sjis_copy" "$sjis_window" "the Shift-JIS copy"
[ "$(head -n 1 "$root/$sjis/data.brizel" | tr -d '\r')" = sjis ] || fail "the Shift-JIS copy did not save its pet"
cat "$root/stderr" | grep -v 'cannot show the picture' >&2 || true
echo "one copy a folder: raised, told, not blocked by a killed copy or an old lock path, any folder name; box in $screenshot"
