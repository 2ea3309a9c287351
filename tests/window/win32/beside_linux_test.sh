#!/usr/bin/env bash
# The Windows program under Wine and the Linux program in one portable folder, as a player who
# starts both: their guards never meet, so both play. Each saves after the other has, and the
# version a save would replace unseen is kept beside the save file and named in a box.
# Usage: beside_linux_test.sh PROGRAM DRIVER KELO WORK LINUX_PROGRAM CLOSE_WINDOW
set -euo pipefail
source "$(dirname "$0")/../../e2e/helpers.sh"
on_virtual_display bash "$0" "$@"
program=$1 driver=$2 kelo=$3 work=$4 linux_program=$5 closer=$6
here=$(cd "$(dirname "$0")" && pwd)

source "$here/wine_session.sh"

folder=$work/shared
rm -rf "$folder"
mkdir -p "$folder"
cp "$program" "$folder/ponipuramu.exe"
cp "$linux_program" "$folder/ponipuramu"
[ -d "$kelo" ] && cp -r "$kelo" "$folder/kelo"
save=$folder/data.brizel
living_pet_save shared >"$save"
cp "$save" "$work/prepared.brizel"
export XDG_RUNTIME_DIR=$work/runtime
rm -rf "$XDG_RUNTIME_DIR"
mkdir -m 700 "$XDG_RUNTIME_DIR"
linux=
trap 'signal_children KILL "$linux"' EXIT

start_game "$(winepath -w "$folder/ponipuramu.exe")"
"$folder/ponipuramu" 2>>"$work/linux-stderr" &
linux=$!
linux_window=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$linux" --name '^shared - ぽにぷらむ$' |
    head -n 1) || fail "the Linux program did not play beside the Windows one"

# The Windows program saves first, with nothing to tell.
drive key ctrl+s
wait_for 600 eval '! cmp -s "$save" "$work/prepared.brizel"' || fail "the Windows program's save wrote nothing"
cp "$save" "$work/windows-saved.brizel"
[ ! -e "$save.other" ] || fail "a save of the version it had read kept a copy"

# The Linux program feeds its pet (the focus starts on the load button, the meal button is the
# fifth after it) and closes: it keeps the Windows program's version and says so in a box.
timeout 10 xdotool windowfocus --sync "$linux_window" || fail "the Linux window took no focus"
xdotool key --clearmodifiers Tab Tab Tab Tab Tab space
"$closer" "$linux_window" || fail "could not close the Linux window"
box=
for ((try = 0; try < 200; try++)); do
    for id in $(xdotool search --all --onlyvisible --pid "$linux" --name 'ぽにぷらむ'); do
        [ "$(xdotool getwindowname "$id")" = "ぽにぷらむ" ] && box=$id
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "the Linux program showed no box at its save"
import -window "$box" "$work/beside-linux-box.png"
"$closer" "$box" || fail "could not close the Linux program's box"
wait "$linux" || fail "the Linux program ended with status $?"
linux=
cp "$save" "$work/linux-saved.brizel"
cmp -s "$work/windows-saved.brizel" "$save.other" || fail "the Windows program's version is not kept"

# The Windows program closes last: it keeps the Linux program's version, and names it.
shown=$(winepath -w "$folder")
drive close &
closing=$!
drive message "$(printf 'ペットを保存しました。\nセーブファイル「%s\\data.brizel」は、読み込んだ後にほかで書き換えられていたので、その内容を「%s\\data.brizel.other.2」に残しました。\nこの後もほかで書き換えられていたときは、同じように残して、もうお知らせしません。' \
    "$shown" "$shown")"
wait "$closing" || fail "the Windows program's window did not close after its box"
await_exit
cmp -s "$work/linux-saved.brizel" "$save.other.2" || fail "the Linux program's version is not kept"
cmp -s "$work/windows-saved.brizel" "$work/linux-saved.brizel" && fail "the two programs saved the same pet"
[ "$(head -n 1 "$save" | tr -d '\r')" = shared ] || fail "the save file holds no pet"
echo "e2e.win32_beside_linux: both played, each version kept and named; the Linux box in $work/beside-linux-box.png"
