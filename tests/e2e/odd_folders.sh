#!/usr/bin/env bash
# The program finds its own folder by the bytes of its name, however odd: folders named in
# Shift-JIS (as a zip unpacked on Linux gives) and with a byte that is no UTF-8 at all, the
# program started from another folder that holds a decoy save file. A new pet is named and
# saved beside the program, its pictures show, and the decoy is never read, moved or written;
# a message naming a file there shows too.
# Usage: odd_folders.sh PROGRAM CLOSE_WINDOW PICTURES_FOLDER
set -euo pipefail
program=$1 CLOSER=$2 pictures=$3

source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"
source "$(dirname "$0")/drive.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-odd.XXXXXX")
trap 'kill_game; rm -rf "$work"' EXIT
mkdir "$work/elsewhere"
save_text decoy 4 0 1 2 0 7 0 3 0 2 0 >"$work/decoy"
cp "$work/decoy" "$work/elsewhere/data.brizel"
cd "$work/elsewhere"

# "ぽにぷらむ" in Shift-JIS, and Latin-1's "é" alone.
for name in $'\x82\xdb\x82\xc9\x82\xd5\x82\xe7\x82\xde' $'caf\xe9'; do
    folder="$work/$name"
    program_folder "$folder" "$program" "$pictures"
    game_stderr=$work/stderr
    : >"$game_stderr"
    start_game "$folder/ponipuramu"
    name_pet odd
    wait_for 100 test -f "$folder/data.brizel" || fail "no save file in $(printf %q "$folder") after naming"
    sleep 1.5 # not a check: lets a tick show a picture
    close_game
    ! grep -F 'cannot show the picture' "$game_stderr" || fail "the pictures in $(printf %q "$folder/kelo") were not shown"
    check_new_pet "$folder/data.brizel" odd
    cmp -s "$work/decoy" "$work/elsewhere/data.brizel" || fail "the decoy in the current folder changed"
    [ "$(ls "$work/elsewhere")" = data.brizel ] || fail "the program wrote into the current folder: $(ls "$work/elsewhere")"

    # A message that names a file in this folder: an unreadable save file at start-up is told of
    # and kept aside, and the program goes on to the next pet.
    printf 'broken\r\n' >"$folder/data.brizel"
    "$folder/ponipuramu" 2>>"$game_stderr" &
    game=$!
    answer_box 0
    await_main_window
    close_game
    [ "$(cat "$folder/data.brizel.broken")" = $'broken\r' ] || fail "the unreadable file was not kept aside"
    cmp -s "$work/decoy" "$work/elsewhere/data.brizel" || fail "the decoy in the current folder changed"
    echo "saved in $(printf %q "$folder")"
done
