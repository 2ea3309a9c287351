#!/usr/bin/env bash
# Two players share one portable folder (mode 0777), each in a session of their own, so that
# their guards never meet and both play. Each saves after the other has: the version a save would
# replace unseen stays on disk beside the save file, and the player is told in a box. Then the
# second lays a link to a private file of the first's at the save file's name, which the first's
# save neither reads nor writes through; and a pet the second may not read keeps the second out.
# Usage: shared_folder.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER SCREENSHOT
set -euo pipefail
program=$1 closer=$2 pictures=$3 screenshot=$4
source "$(dirname "$0")/helpers.sh"
if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: needs root, to play as a second user"
    exit 77
fi
on_virtual_display bash "$0" "$@"

root=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-shared-folder.XXXXXX")
started=()
cleanup() {
    signal_children KILL "${started[@]}"
    rm -rf "$root"
}
trap cleanup EXIT
fail_details() {
    ls -la "$shared"
    head -n 20 "$shared"/data.brizel* | tr -d '\r'
    cat "$root/stderr"
}
chmod 755 "$root"
shared=$root/shared
program_folder "$shared" "$program" "$pictures"
living_pet_save shared >"$shared/data.brizel"
chmod -R a+rwX "$shared"
# The second player's session: a runtime folder and a home of its own, and the display's key.
cp "$XAUTHORITY" "$root/xauth"
chmod 644 "$root/xauth"
for player in first second; do
    mkdir -m 700 "$root/runtime-$player" "$root/home-$player"
done
chown 65534:65534 "$root/runtime-second" "$root/home-second"

# Starts a player's copy: sets copy (the process) and window.
play() {
    local player=$1
    shift
    env HOME="$root/home-$player" XDG_RUNTIME_DIR="$root/runtime-$player" XAUTHORITY="$root/xauth" \
        "$@" "$shared/ponipuramu" 2>>"$root/stderr" &
    copy=$!
    started+=($copy)
    window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$copy" --name '^shared - ぽにぷらむ$' | head -n 1) ||
        fail "no window of the $player player's copy"
}

# Closes the copy's window, answers the box its save shows, and checks that it ended with 0.
close_with_box() {
    local copy=$1 window=$2 what=$3 box= status=0
    "$closer" "$window" || fail "could not close the window of $what"
    box=$(await_box_of "$copy") || fail "$what showed no box at its save"
    [ -n "${4:-}" ] && import -window "$box" "$4"
    "$closer" "$box" || fail "could not close the box of $what"
    timeout 20 tail --pid="$copy" -f /dev/null || fail "$what did not end after its box"
    wait "$copy" || status=$?
    [ $status -eq 0 ] || fail "$what ended with status $status"
}

play first
first=$copy first_window=$window
play second setpriv --reuid=65534 --regid=65534 --clear-groups
second=$copy second_window=$window

# The first player saves (Ctrl+S, nothing to tell); the second closes after it, the first after.
timeout 10 xdotool windowfocus --sync "$first_window" || fail "the first copy's window took no focus"
xdotool key --clearmodifiers ctrl+s
wait_for 100 eval '! cmp -s "$shared/data.brizel" <(living_pet_save shared)' || fail "the first player's save wrote nothing"
first_saved=$(cat "$shared/data.brizel")
[ ! -e "$shared/data.brizel.other" ] || fail "a save of the version it had read kept a copy"
# The second player feeds its pet, so that the two versions differ: the focus starts on the load
# button, and the meal button is the fifth after it.
timeout 10 xdotool windowfocus --sync "$second_window" || fail "the second copy's window took no focus"
xdotool key --clearmodifiers Tab Tab Tab Tab Tab space
mkdir -p "$(dirname "$screenshot")"
close_with_box "$second" "$second_window" "the second player's copy" "$screenshot"
second_saved=$(cat "$shared/data.brizel")
close_with_box "$first" "$first_window" "the first player's copy"

[ "$(cat "$shared/data.brizel.other")" = "$first_saved" ] || fail "the first player's save is not kept"
[ "$(cat "$shared/data.brizel.other.2")" = "$second_saved" ] || fail "the second player's save is not kept"
[ "$first_saved" != "$second_saved" ] || fail "the two players' saves were the same"
[ "$(head -n 1 "$shared/data.brizel" | tr -d '\r')" = shared ] || fail "the save file holds no pet"
cmp -s "$shared/data.brizel" "$shared/data.brizel.other.2" && fail "the first player's close saved nothing"

# The second player, as another user may, puts a link to the first player's private key where
# the save file was. The first player's save keeps the link as it stands and saves a file.
private=$root/home-first/id_ed25519
printf 'a private key\n' >"$private"
chmod 600 "$private"
play first
first=$copy first_window=$window
setpriv --reuid=65534 --regid=65534 --clear-groups ln -sfn "$private" "$shared/data.brizel" ||
    fail "the second player could not lay the link"
timeout 10 xdotool windowfocus --sync "$first_window" || fail "the first copy's window took no focus"
xdotool key --clearmodifiers ctrl+s
box=$(await_box_of "$first") || fail "the save over another user's link showed no box"
import -window "$box" "${screenshot%.png}-link.png"
"$closer" "$box" || fail "could not close the box of the link"
wait_for 100 test -f "$shared/data.brizel" -a ! -L "$shared/data.brizel" || fail "the save did not put a file in the link's place"
[ "$(cat "$private")" = "a private key" ] || fail "the save wrote through another user's link"
[ "$(stat -c %a "$private")" = 600 ] || fail "the private file's mode changed"
[ "$(readlink "$shared/data.brizel.other.3")" = "$private" ] || fail "the link is not kept as it stands"
grep -rl 'a private key' "$shared" && fail "the private file's bytes were copied into the shared folder"
"$closer" "$first_window" || fail "could not close the first copy's window"
timeout 20 tail --pid="$first" -f /dev/null || fail "the first copy did not end"
wait "$first" || fail "the first copy ended with status $?"

# A pet the second player may not read is the first's alone: the second's start says why in a
# box and ends with status 1, and the file is as it was.
chmod 600 "$shared/data.brizel"
kept=$(sha256sum <"$shared/data.brizel")
env HOME="$root/home-second" XDG_RUNTIME_DIR="$root/runtime-second" XAUTHORITY="$root/xauth" \
    setpriv --reuid=65534 --regid=65534 --clear-groups "$shared/ponipuramu" 2>>"$root/stderr" &
second=$!
started+=($second)
box=$(await_box_of "$second") || fail "the start on another player's unreadable pet showed no box"
import -window "$box" "${screenshot%.png}-unreadable.png"
"$closer" "$box" || fail "could not close the box of the unreadable pet"
status=0
timeout 20 tail --pid="$second" -f /dev/null || fail "the start on an unreadable pet did not end"
wait "$second" || status=$?
[ $status -eq 1 ] || fail "the start on an unreadable pet ended with status $status"
[ "$(sha256sum <"$shared/data.brizel")" = "$kept" ] || fail "the unreadable pet was changed"
ls "$shared" | grep -q broken && fail "the unreadable pet was moved aside"
echo "two players on one folder: both played, every version kept, each told; another user's link kept as it stands; an unreadable pet left alone; boxes in ${screenshot%.png}*.png"
