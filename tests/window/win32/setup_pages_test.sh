#!/usr/bin/env bash
# The Windows installer and its uninstaller as a player meets them, on a stock Wine prefix made
# afresh under the given locale, as a player's Wine is: each page in the system's language
# (Japanese under a Japanese locale, English under any other), every label and button whole in
# its control and drawn with glyphs its font has, and the Start-menu entry named ぽにぷらむ in
# either. Screenshots of the pages go to SHOTS as setup-LOCALE-*.png.
# Usage: setup_pages_test.sh LOCALE LOCALES SETUP DRIVER PROBE WORK SHOTS
#   (LOCALES: the folder of the locales the build made, for LOCPATH; PROBE: text_probe.dll)
set -euo pipefail
source "$(dirname "$0")/../../e2e/helpers.sh"
on_virtual_display bash "$0" "$@"
locale=$1 setup=$3 driver=$4 probe=$5 work=$6 shots=$7
export LOCPATH=$2 LC_ALL=$1 LANG=$1
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work" "$shots"
stock_prefix=1
source "$here/wine_session.sh"
want=${locale%%.*}
[ "$(wine reg query 'HKCU\Control Panel\International' /v LocaleName | tr -d '\r' | awk '/LocaleName/ {print $3}')" = "${want/_/-}" ] ||
    fail "the prefix was not made in $locale"

# What each page shows in the system's language: a heading, and the label of the button that
# goes on (id 1); Cancel is id 2.
case $want in
ja_JP)
    pages=("インストール先の選択" "インストール(&I)" "インストールの完了" "閉じる(&C)"
        "ぽにぷらむ のアンインストール" "ｱﾝｲﾝｽﾄｰﾙ(&U)" "アンインストールの完了" "閉じる(&C)")
    ;;
*)
    pages=("Choose Install Location" "&Install" "Installation Complete" "&Close"
        "Uninstall Ponipuramu" "&Uninstall" "Uninstallation Complete" "&Close")
    ;;
esac
probe_path=$(winepath -w "$probe")

# Waits for the page whose button 1 says the given label, checks that its heading is there and
# that every text is whole, keeps a screenshot and goes on with button 1.
page() {
    local heading=$1 button=$2 name=$3 texts
    drive dialog-wait 1 "$button"
    texts=$(drive dialog-texts "$probe_path" | tr -d '\r')
    screenshot "$shots/setup-$want-$name.png" screen
    grep -qxF "whole $heading" <<<"$texts" || fail "the $name page is not in the system's language: $texts"
    ! grep -v '^whole ' <<<"$texts" || fail "texts of the $name page do not show whole: $texts"
    drive dialog-click 1
}

(cd "$work" && exec wine "$setup") &
setup_pid=$!
page "${pages[0]}" "${pages[1]}" folder
page "${pages[2]}" "${pages[3]}" installed
wait "$setup_pid" || fail "the installer ended with code $?"
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ぽにぷらむ.lnk" ] ||
    fail "no Start-menu entry named ぽにぷらむ"

# The uninstaller runs from a copy of itself; Wine's server ends when every process has.
wine "C:\\Program Files\\ponipuramu\\uninstall.exe" &
page "${pages[4]}" "${pages[5]}" uninstall
page "${pages[6]}" "${pages[7]}" uninstalled
timeout 120 wineserver -w
[ ! -e "$WINEPREFIX/drive_c/Program Files/ponipuramu" ] || fail "the uninstaller left the program's folder"
echo "e2e.win32_setup_pages ($locale): every page in its language, every text whole"
