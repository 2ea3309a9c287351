#!/usr/bin/env bash
# The Windows installer under Wine, as a player uses it: a silent install into Program Files
# with its Start-menu shortcut and its Apps & features entry; the installed program started
# from elsewhere, a new pet named and the window closed, the save file in the player's
# AppData\Roaming\ponipuramu and nothing written beside the program; a second start continues
# the pet; the silent uninstall removes the program, its shortcut and its entry, and leaves the
# save file as it was.
# Usage: setup_test.sh SETUP DRIVER WORK
set -euo pipefail
source "$(dirname "$0")/../../e2e/helpers.sh"
on_virtual_display bash "$0" "$@"
setup=$1
driver=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work"
source "$here/wine_session.sh"

Command8=125
drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/ponipuramu"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽにぷらむ.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ponipuramu'
roaming=$(winepath -u "$(wine cmd /c echo %APPDATA% | tr -d '\r')")
save=$roaming/ponipuramu/data.brizel
[[ $roaming == */AppData/Roaming ]] || fail "APPDATA is $roaming"
# A fresh start for this prefix: no earlier pet.
rm -rf "$roaming/ponipuramu"

timeout 120 wine "$setup" /S || fail "the silent install failed"
for file in ponipuramu.exe installed.txt LICENSE.txt README.txt uninstall.exe kelo/mf000.kelo kelo/dead.kelo; do
    [ -f "$folder/$file" ] || fail "no $file in $folder"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
# Exported, since reg's console output knows only the console's code page.
entry() {
    rm -f "$work/entry.reg"
    wine reg export "$key" "$(winepath -w "$work/entry.reg")" >/dev/null 2>&1 && iconv -f UTF-16 -t UTF-8 "$work/entry.reg"
}
entry | grep -qF '"DisplayName"="ぽにぷらむ"' || fail "no Apps & features entry"
entry | grep -qF '"UninstallString"="\"C:\\Program Files\\ponipuramu\\uninstall.exe\""' ||
    fail "no uninstaller in the entry: $(entry)"
listing() { (cd "$folder" && find . | sort); }
listing >"$work/installed-files"

# The new pet's twelve lines: the name, zeros, StressStep 2, and the four tick counters alike.
check_new_pet() {
    local lines
    mapfile -t lines < <(tr -d '\r' <"$save")
    [ "${#lines[@]}" -eq 12 ] || fail "the save file has ${#lines[@]} lines"
    [ "$(head -n 1 "$save" | tr -d '\r' | iconv -f CP932 -t UTF-8)" = "$1" ] || fail "the name line is ${lines[0]}"
    local ticks=${lines[2]}
    [[ $ticks =~ ^\ [0-9]+\ $ ]] || fail "AgeTicks line '$ticks'"
    local expected=("${lines[0]}" " 0 " "$ticks" " 0 " " 0 " "$ticks" " 0 " "$ticks" " 0 " "$ticks" " 2 " " 0 ")
    [ "${lines[*]}" = "${expected[*]}" ] || fail "the save file holds: ${lines[*]}"
    [ "$(grep -c $'\r$' "$save")" -eq 12 ] || fail "the lines do not end in CR LF"
}

# First start: the naming panel, with the focus in the text box.
start_game "C:\\Program Files\\ponipuramu\\ponipuramu.exe"
drive key m key i key k key e click $Command8
deadline=$((SECONDS + 60))
until [ -f "$save" ]; do
    [ $SECONDS -lt $deadline ] || fail "naming saved nothing in $save"
    sleep 0.1
done
check_new_pet mike
drive close
await_exit
check_new_pet mike
listing | cmp -s - "$work/installed-files" || fail "the program wrote beside itself: $(listing)"

# The second start continues the pet.
start_game "C:\\Program Files\\ponipuramu\\ponipuramu.exe"
[ "$(drive caption | tr -d '\r')" = "mike - ぽにぷらむ" ] || fail "caption at the second start: $(drive caption)"
drive close
await_exit
check_new_pet mike
cp "$save" "$work/kept.brizel"

# The uninstaller runs from a copy of itself; Wine's server ends when every process has.
timeout 120 wine "C:\\Program Files\\ponipuramu\\uninstall.exe" /S || fail "the silent uninstall failed"
timeout 120 wineserver -w
[ ! -e "$folder" ] || fail "the uninstall left $(listing)"
[ ! -e "$shortcut" ] || fail "the uninstall left the shortcut"
! entry >/dev/null || fail "the uninstall left the Apps & features entry"
cmp -s "$work/kept.brizel" "$save" || fail "the uninstall changed or removed the save file"
echo "e2e.win32_setup: installed, played, uninstalled; the pet stays in $save"
