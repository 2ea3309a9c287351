#!/usr/bin/env bash
# The Windows program on a stock Wine prefix, made afresh under the given locale with no font
# replaced, as a player's Wine is: the window's tests (among them, every text of the three panels
# has its glyphs and fits its control), then the game itself with screenshots of its three panels
# and a question, into SHOTS as wine-LOCALE-*.png.
# Usage: stock_prefix_test.sh LOCALE LOCALES WORK FORM_TESTS PROGRAM DRIVER KELO SHOTS
#   (LOCALES: the folder of the locales the build made, for LOCPATH)
set -euo pipefail
source "$(dirname "$0")/../../e2e/helpers.sh"
on_virtual_display bash "$0" "$@"
locale=$1
work=$3
form_tests=$4
program=$5
driver=$6
kelo=$7
shots=$8
export LOCPATH=$2 LC_ALL=$1 LANG=$1
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work" "$shots"
stock_prefix=1
source "$here/wine_session.sh"
# Wine takes the prefix's locale from the one it was made under.
want=${locale%%.*}
[ "$(wine reg query 'HKCU\Control Panel\International' /v LocaleName | tr -d '\r' | awk '/LocaleName/ {print $3}')" = "${want/_/-}" ] ||
    fail "the prefix was not made in $locale"

(cd "$work" && timeout 300 wine "$form_tests")

game="$work/game"
mkdir -p "$game"
cp "$program" "$game/ponipuramu.exe"
[ -d "$kelo" ] && cp -r "$kelo" "$game/kelo"
# Control ids of the game's window.
Label1=103
Command4=108
Label17=123
Label10_4=115
Command7=122
Text1=124
# A living pet, on a Japanese-named save: the window opens on the main panel.
save_text "$(printf 'ぽち' | iconv -f UTF-8 -t CP932)" 3 0 1 5 0 7 0 4 0 2 0 >"$game/data.brizel"
start_game "$game/ponipuramu.exe"
drive wait-label $Label1
screenshot "$shots/wine-$want-main-panel.png"
# The status item, chosen from the file menu by keyboard.
drive key f10 key enter key down key down key down key enter wait-shown $Command7
[ "$(drive text $Label10_4 | tr -d '\r')" = "ストレス" ] || fail "the stress heading"
screenshot "$shots/wine-$want-status-panel.png"
drive click $Command7
# A reset answered Yes opens the naming panel.
drive click $Command4 await "リセットしますか？"
screenshot "$shots/wine-$want-reset-question.png" screen
drive answer yes "リセットしますか？" wait-shown $Text1
[ "$(drive text $Label17 | tr -d '\r')" = "名前を入力してください" ] || fail "the naming label"
screenshot "$shots/wine-$want-naming-panel.png"
drive close
await_exit
