# Sourced, after tests/e2e/helpers.sh, by the tests that play the Windows program under Wine on a
# virtual display: makes the Wine prefix in $work with the game's fonts, no window manager's frame
# and 144 dpi (or, with stock_prefix=1, as Wine makes it), and gives drive (the win32_driver in
# $driver), start_game, await_exit and screenshot.
export WINEPREFIX=$work/wine-prefix
bash "$(dirname "${BASH_SOURCE[0]}")/../../../scripts/wine-run.sh" "$WINEPREFIX"
# Nothing of this prefix's Wine may outlive the display it was started on.
trap 'wineserver -k 2>/dev/null || true' EXIT
# No menu entries of Wine's own in the home of whoever runs the tests.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The game asks for "ＭＳ Ｐゴシック"; menus and message boxes fall back to "MS UI Gothic". With no
# window manager on the display, Wine draws the window's caption and border itself. The screen
# has 144 dpi, so the window must grow by half, being DPI-aware.
if [ "${stock_prefix:-}" != 1 ]; then
    reg=$work/wine-settings.reg
    {
        printf '\xff\xfe'
        printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"ＭＳ Ｐゴシック"="IPAPGothic"\r\n"MS UI Gothic"="IPAPGothic"\r\n"ＭＳ ゴシック"="IPAGothic"\r\n"MS Gothic"="IPAGothic"\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n"Decorated"="N"\r\n\r\n[HKEY_CURRENT_USER\\Control Panel\\Desktop]\r\n"LogPixels"=dword:00000090\r\n' |
            iconv -f UTF-8 -t UTF-16LE
    } >"$reg"
    timeout 60 wine regedit /S "$(winepath -w "$reg")"
fi

drive() { timeout 120 wine "$driver" "$@"; }

# Starts the Windows program (its path as Wine takes it) from the work folder, away from the
# program's own, and waits for its window; game_pid is its process.
start_game() {
    (cd "$work" && exec wine "$1") &
    game_pid=$!
    drive wait-window
}
await_exit() { wait "$game_pid" || fail "the game ended with code $?"; }

# The game's window, or with "screen" the whole display (a message box lies outside the window),
# into the file given.
screenshot() {
    local crop=()
    if [ "${2:-}" != screen ]; then
        local rect
        read -r -a rect < <(drive rect | tr -d '\r')
        crop=(-crop "${rect[2]}x${rect[3]}+${rect[0]}+${rect[1]}" +repage)
    fi
    import -display "$DISPLAY" -window root "${crop[@]}" "$1"
    echo "screenshot $1"
}
