#!/usr/bin/env bash
# Plays the Windows program under Wine on a virtual display as a user would: shortcuts, a care
# button, the load question answered No and Yes, the status panel, closing the window, the
# version message, naming a new pet, the exit item, an unreadable save file, a failed save at
# closing, and one running copy for the folder by any path to its save file.
# After each step it checks the save file's bytes. Screenshots stay in the work folder.
# Usage: e2e_test.sh PROGRAM DRIVER KELO WORK VERSION
set -euo pipefail
source "$(dirname "$0")/../../e2e/helpers.sh"
on_virtual_display bash "$0" "$@"
program=$1
driver=$2
kelo=$3
work=$4
version=$5
here=$(cd "$(dirname "$0")" && pwd)

source "$here/wine_session.sh"

# A program folder of its own, with a name that only Unicode paths can hold.
game="$work/ぽにぷらむ フォルダ"
rm -rf "$game"
mkdir -p "$game"
cp "$program" "$game/ponipuramu.exe"
[ -d "$kelo" ] && cp -r "$kelo" "$game/kelo"
save="$game/data.brizel"

# The living pet's hunger of 5 after a meal, and a new pet's stress step, by the rules.
fed=$((5 - $(rule mealHunger)))
new_step=$(rule newPetStressStep)

# Control ids of the game's window.
Label1=103
Command1=105
Label11=117
Label15=121
Command7=122
Command8=125

# write_save FILE NAME Age AgeTicks Shape Hunger HungerTicks Culture CultureTicks Stress
#            StressTicks StressStep GameOver, the name in Shift-JIS.
write_save() {
    local file=$1 name
    name=$(printf '%s' "$2" | iconv -f UTF-8 -t CP932)
    shift 2
    save_text "$name" "$@" >"$file"
}
# Wine replaces the save file in two steps, so a poll may find it missing for a moment.
line() { sed -n "${2}p" "$1" 2>/dev/null | tr -d '\r'; }

# Checks the save file byte for byte; the four tick counters (lines 3, 6, 8, 10) run with the
# clock, so they are taken from the file once they prove to be small counts.
check_save() {
    local name=$1 ticks=()
    shift
    for n in 3 6 8 10; do
        local value
        value=$(line "$save" $n)
        [[ $value =~ ^\ ([0-9]+)\ $ ]] || fail "line $n of the save file is '$value'"
        [ "${BASH_REMATCH[1]}" -lt 600 ] || fail "tick counter $value on line $n"
        ticks+=("${BASH_REMATCH[1]}")
    done
    local age=$1 shape=$2 hunger=$3 culture=$4 stress=$5 step=$6 over=$7
    write_save "$work/expected.brizel" "$name" "$age" "${ticks[0]}" "$shape" "$hunger" "${ticks[1]}" \
        "$culture" "${ticks[2]}" "$stress" "${ticks[3]}" "$step" "$over"
    cmp "$work/expected.brizel" "$save" || fail "the save file differs from the expected bytes"
}

# Polls (with a deadline) until the save file's given line holds the text.
await_line() {
    local n=$1 text=$2 deadline=$((SECONDS + 60))
    until [ -f "$save" ] && [ "$(line "$save" "$n")" = "$text" ]; do
        [ $SECONDS -lt $deadline ] || fail "line $n of the save file never became '$text'"
        sleep 0.1
    done
}
await_name() {
    local deadline=$((SECONDS + 60))
    until [ -f "$save" ] && [ "$(head -n 1 "$save" | tr -d '\r' | iconv -f CP932 -t UTF-8)" = "$1" ]; do
        [ $SECONDS -lt $deadline ] || fail "the save file never held the name '$1'"
        sleep 0.1
    done
}
await_change() {
    local deadline=$((SECONDS + 60))
    while cmp -s "$1" "$save"; do
        [ $SECONDS -lt $deadline ] || fail "the save file never changed"
        sleep 0.1
    done
}

# A living pet: the window opens on the main panel with the clock running.
write_save "$save" "ぽち" 3 0 1 5 0 7 0 4 0 2 0
cp "$save" "$work/living.brizel"
start_game "$game/ponipuramu.exe"
drive wait-label $Label1
[ "$(drive caption | tr -d '\r')" = "ぽち - ぽにぷらむ" ] || fail "caption at start-up"
# Aware of each monitor's DPI, so that it lays itself out again when moved to another; here
# 2652 by 2412 twips at 144 dpi.
[ "$(drive dpi | tr -d '\r')" = "per-monitor 144" ] || fail "DPI awareness and DPI: $(drive dpi)"
[ "$(drive client | tr -d '\r')" = "265 241" ] || fail "client area $(drive client) at 144 dpi"
screenshot "$work/main-panel.png"

drive key ctrl+s
await_change "$work/living.brizel"
check_save "ぽち" 3 1 5 7 4 2 0

# The meal button takes the meal's points of hunger.
drive click $Command1 key ctrl+s
await_line 5 " $fed "
check_save "ぽち" 3 1 $fed 7 4 2 0

# Load answered No keeps the pet; answered Yes reads the file, but the caption stays. Saved over
# after a No, the version written meanwhile, which this copy has not seen, is kept and named.
write_save "$save" "たま" 5 0 2 1 0 20 0 0 0 1 0
cp "$save" "$work/written-meanwhile.brizel"
drive key ctrl+l await "ロードしますか？"
screenshot "$work/load-question.png" screen
kept=$(printf 'ペットを保存しました。\nセーブファイル「%s\\data.brizel」は、読み込んだ後にほかで書き換えられていたので、その内容を「%s\\data.brizel.other」に残しました。\nこの後もほかで書き換えられていたときは、同じように残して、もうお知らせしません。' \
    "$(winepath -w "$game")" "$(winepath -w "$game")")
drive answer no "ロードしますか？" key ctrl+s message "$kept"
await_name "ぽち"
check_save "ぽち" 3 1 $fed 7 4 2 0
cmp "$work/written-meanwhile.brizel" "$save.other" || fail "the version written meanwhile was not kept"
rm "$save.other"

write_save "$save" "たま" 5 0 2 1 0 20 0 0 0 1 0
drive key ctrl+l answer yes "ロードしますか？"
[ "$(drive caption | tr -d '\r')" = "ぽち - ぽにぷらむ" ] || fail "caption after loading"
# The status item, chosen from the file menu by keyboard, shows the loaded pet's figures.
drive key f10 key enter key down key down key down key enter wait-shown $Command7
screenshot "$work/status-panel.png"
[ "$(drive text $Label11 text $Label15 | tr -d '\r' | paste -sd,)" = "たま,20" ] || fail "status values"
drive click $Command7
# Closing saves the loaded pet.
cp "$save" "$work/loaded.brizel"
drive close
await_exit
check_save "たま" 5 2 1 20 0 1 0

# A finished pet: the naming panel opens with the focus in the text box, so typing names the
# new pet.
write_save "$save" "たま" 10 0 2 1 0 20 0 0 0 1 1
start_game "$game/ponipuramu.exe"
screenshot "$work/naming-panel.png"
# The version item on the menu bar acts when chosen, without a menu of its own (F10 opens the
# menu bar, the arrow goes to the item); its message's lines part at a line feed. Afterwards the
# focus is back in the text box.
drive key f10 key right key enter message "$(printf 'ぽにぷらむ\nバージョン %s' "$version")"
drive key m key i key k key e click $Command8
await_name "mike"
[ "$(drive caption | tr -d '\r')" = "mike" ] || fail "caption after naming"
check_save "mike" 0 0 0 0 0 "$new_step" 0
# The exit item ends at once: the meal just given is not saved.
cp "$save" "$work/named.brizel"
drive click $Command1 key ctrl+e
await_exit
cmp "$work/named.brizel" "$save" || fail "the exit item saved the pet"

# A save file that cannot be read: before the window shows, start-up says so and moves the file
# aside; then a new pet waits for its name, and closing saves it.
printf 'broken\r\n' >"$save"
cp "$save" "$work/broken.brizel"
wine "$game/ponipuramu.exe" &
game_pid=$!
drive message-start "セーブファイルを読み込めませんでした。" wait-window wait-shown $Command8
cmp "$work/broken.brizel" "$save.broken" || fail "the unreadable file was not kept aside"
[ ! -e "$save" ] || fail "the unreadable file is still in place"
drive close
await_exit
check_save "" 0 0 0 0 0 "$new_step" 0

# A save at closing that fails (a folder has taken the save file's place) is told in a box, and
# the program then ends with a failure status.
start_game "$game/ponipuramu.exe"
rm "$save"
mkdir -p "$save/keep"
drive close &
closing=$!
drive message-start "ペットを保存できませんでした。"
wait "$closing" || fail "the window did not close after the failed save"
code=0
wait "$game_pid" || code=$?
[ $code -ne 0 ] || fail "the game ended with code 0 although the save at closing failed"
[ -d "$save/keep" ] || fail "the folder in the save file's place is gone"
rm -rf "$save"

# One running copy for the folder: a second start restores the minimised window of the running
# copy and brings it to the front, opens no window of its own and leaves the save file alone.
write_save "$save" "ぽち" 3 0 1 5 0 7 0 4 0 2 0
cp "$save" "$work/one-copy.brizel"
start_game "$game/ponipuramu.exe"
drive wait-label $Label1 minimize
[[ "$(drive state | tr -d '\r')" == minimized* ]] || fail "the window did not minimise"
second=0
timeout 60 wine "$game/ponipuramu.exe" || second=$?
[ $second -eq 0 ] || fail "the second start ended with code $second"
drive wait-front || fail "after a second start the window is $(drive state)"
[ "$(drive windows | tr -d '\r')" = 1 ] || fail "$(drive windows) game windows after a second start"
cmp "$work/one-copy.brizel" "$save" || fail "the second start changed the save file"
# Every other way to the one save file meets the same copy: the folder by drive C: (a link in the
# prefix), and another folder whose save file links to this one.
ln -sfn "$game" "$WINEPREFIX/drive_c/ponipuramu-link"
other="$work/other folder"
rm -rf "$other"
mkdir -p "$other"
cp -r "$game/ponipuramu.exe" "$game/kelo" "$other/"
ln -s "$save" "$other/data.brizel"
for later in 'C:\ponipuramu-link\ponipuramu.exe' "$other/ponipuramu.exe"; do
    drive minimize
    second=0
    timeout 60 wine "$later" || second=$?
    [ $second -eq 0 ] || fail "the start as $later ended with code $second"
    drive wait-front || fail "after the start as $later the window is $(drive state)"
    [ "$(drive windows | tr -d '\r')" = 1 ] || fail "$(drive windows) game windows after the start as $later"
done
rm -rf "$WINEPREFIX/drive_c/ponipuramu-link" "$other"
# A window that another program hid: the next start shows it again.
drive hide
second=0
timeout 60 wine "$game/ponipuramu.exe" || second=$?
[ $second -eq 0 ] || fail "the start after the window was hidden ended with code $second"
drive wait-front || fail "the start after the window was hidden did not show it"
cmp "$work/one-copy.brizel" "$save" || fail "the later starts changed the save file"
# A copy killed outright holds nothing: the next start opens its window on the saved pet.
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null || true
start_game "$game/ponipuramu.exe"
[ "$(drive caption | tr -d '\r')" = "ぽち - ぽにぷらむ" ] || fail "caption after a killed copy"
drive close
await_exit
# When the running copy's window cannot be found, the second start says that the game is running.
rm -f "$work/held"
wine "$driver" hold-folder "$(winepath -w "$game")" >"$work/held" &
holder=$!
deadline=$((SECONDS + 60))
until grep -qs held "$work/held"; do
    [ $SECONDS -lt $deadline ] || fail "the folder was not held"
    sleep 0.1
done
cp "$save" "$work/held.brizel"
wine "$game/ponipuramu.exe" &
game_pid=$!
running=$(printf 'ぽにぷらむはすでに起動しています。\nセーブファイル「%s\\data.brizel」は、起動中のぽにぷらむが使っています。' \
    "$(winepath -w "$game")")
drive await "$running"
screenshot "$work/already-running.png" screen
drive message "$running"
await_exit
kill "$holder"
cmp "$work/held.brizel" "$save" || fail "the second start changed the save file"
echo "e2e.win32: passed"
