#!/usr/bin/env bash
# The installed layout as a player meets it: the program installed under a prefix (with
# DESTDIR, or the Debian package unpacked with dpkg-deb), started under Xvfb with a home and a
# data folder of the test's own. A new pet is named and the window closed: the save file's
# exact bytes lie in $XDG_DATA_HOME/ponipuramu, nothing is written into the installed tree, the
# pictures come from the prefix's share/ponipuramu/kelo, and the next start brings the pet back.
# Then the data folder is blocked by a file: nothing is lost and the file is left as it was.
# Usage: installed.sh CLOSE_WINDOW install BUILD    (cmake --install with DESTDIR, prefix /opt/pp)
#        installed.sh CLOSE_WINDOW deb BUILD DEB   (the release's .deb: lintian, dpkg-deb -x; BUILD
#                                                  gives the test locales)
set -euo pipefail
CLOSER=$1 how=$2 build=$3 deb=${4:-}

source "$(dirname "$0")/helpers.sh"
on_virtual_display bash "$0" "$@"
source "$(dirname "$0")/drive.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-installed.XXXXXX")
trap 'kill_game; rm -rf "$work"' EXIT
tree=$work/root
case $how in
install)
    DESTDIR=$tree cmake --install "$build" --prefix /opt/pp >/dev/null
    program=$tree/opt/pp/games/ponipuramu
    ;;
deb)
    [ -f "$deb" ] || fail "no package $deb"
    # No error or warning; the pedantic notes are shown.
    lintian --pedantic "$deb" 2>&1 | grep -v 'running with root privileges' || true
    lintian --pedantic --fail-on error,warning "$deb" >/dev/null 2>&1 || fail "lintian found errors or warnings in $deb"
    hardening_tags=$(lintian --display-info --pedantic "$deb" 2>/dev/null | grep -F ' hardening-' || true)
    [ -z "$hardening_tags" ] || fail "lintian finds the program not hardened: $hardening_tags"
    dpkg-deb -x "$deb" "$tree"
    program=$tree/usr/games/ponipuramu
    ;;
*) fail "unknown layout $how" ;;
esac
[ -x "$program" ] || fail "no program at $program"
# Built as Debian's packages are: every line that hardening-check can judge says yes. The code is
# built for CET, but the linker marks a program only when every object carries the note, and the
# C library's start files of Debian 12 and 13 carry none; branch protection is arm64's.
unjudged=()
readelf -n "$(c++ -print-file-name=Scrt1.o)" | grep -q 'IBT' || unjudged+=(--nocfprotection)
if [ "$(uname -m)" != aarch64 ] && grep -q -- --nobranchprotection "$(command -v hardening-check)"; then
    unjudged+=(--nobranchprotection)
fi
hardening-check "${unjudged[@]}" "$program" || fail "the program is not hardened"
share=$(dirname "$program")/../share
bash "$(dirname "$0")/installed_files.sh" "$share" "$build/locales"
metainfo=$(echo "$share"/metainfo/*.metainfo.xml)
grep -qF '<p xml:lang="ja">ぽにぷらむは、' "$metainfo" && grep -qF '<p>ぽにぷらむ is a virtual pet.' "$metainfo" ||
    fail "the metainfo's description is not the guide's opening"
# A Japanese desktop's software centre shows the Japanese description. AppStream reads only the
# system's metainfo folder, so the package's alone is laid over it in a mount namespace; where
# the machine allows none (a container without the right), the check says so and is left out.
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
if unshare "${as_root[@]}" --mount true 2>/dev/null; then
    shown=$(LOCPATH=$build/locales LC_ALL=ja_JP.UTF-8 unshare "${as_root[@]}" --mount sh -c \
        'mount --bind "$1" /usr/share/metainfo && appstreamcli get --cachepath "$2" --no-cache --details "$3"' \
        - "$share/metainfo" "$work/appstream-cache" "$(basename "$metainfo" .metainfo.xml)") ||
        fail "appstreamcli does not find the component"
    description=$(printf '%s\n' "$shown" | sed -n '/^説明:/,/^[^ ]/p' | sed '1d;$d')
    printf '%s\n' "$description" | grep -q 'ペット' || fail "the description is not shown in Japanese: $shown"
    if printf '%s\n' "$description" | grep -q '[A-Za-z]\{4\}'; then
        fail "the description shows English words: $description"
    fi
else
    echo "installed.sh: no mount namespace on this machine, so the description is not read with appstreamcli get" >&2
fi

snapshot() { (cd "$tree" && find . -printf '%p %m %s\n' | sort && find . -type f -exec sha256sum {} + | sort); }
snapshot >"$work/before"
export HOME=$work/home XDG_DATA_HOME=$work/data
mkdir -p "$HOME" "$work/elsewhere"
cd "$work/elsewhere"
save=$XDG_DATA_HOME/ponipuramu/data.brizel
game_stderr=$work/stderr

# No save file yet: the naming panel; naming saves, and so does closing.
start_game "$program"
[ ! -e "$save" ] || fail "a save file was written before the pet was named"
name_pet e2e
wait_for 100 test -f "$save" || fail "naming saved nothing in $save"
check_new_pet "$save" e2e
sleep 1.5 # not a check: lets a tick show a picture
close_game
check_new_pet "$save" e2e
# The save file and the window's place, nothing else.
[ "$(ls -A "$XDG_DATA_HOME/ponipuramu" | grep -vx window.place)" = data.brizel ] ||
    fail "the data folder holds $(ls -A "$XDG_DATA_HOME/ponipuramu")"
# D-Bus's own session files may appear in the home; nothing of the game's.
stray=$(find "$HOME" "$work/elsewhere" -mindepth 1 -path "$HOME/.dbus" -prune -o -print)
[ -z "$stray" ] || fail "files outside the data folder: $stray"
! grep -F 'cannot show the picture' "$game_stderr" || fail "the installed pictures were not found"
snapshot | cmp -s - "$work/before" || fail "the installed tree changed: $(snapshot | diff "$work/before" - || true)"

# The next start continues the pet.
cp "$save" "$work/saved"
start_game "$program"
caption | grep -qF '"e2e - ぽにぷらむ"' || fail "the pet did not come back: caption $(caption)"
close_game
[ "$(head -n 1 "$save")" = $'e2e\r' ] || fail "the second close saved $(od -c "$save")"

# A file where the data folder belongs: start-up, naming and closing tell so (each box answered
# with Return), and the file is never touched.
rm -rf "$XDG_DATA_HOME/ponipuramu"
printf 'not a folder\n' >"$XDG_DATA_HOME/ponipuramu"
cp "$XDG_DATA_HOME/ponipuramu" "$work/blocker"
"$program" 2>>"$game_stderr" &
game=$!
answer_box 0 # the unreadable save file at start-up
await_main_window
name_pet e2e
answer_box 1 # the failed save at naming
"$CLOSER" "$window" || fail "could not ask the window to close"
answer_box 1 # and at closing
wait_for 100 eval '! kill -0 "$game" 2>/dev/null' || fail "the program did not end after its window closed"
wait "$game" || true # the failed final save may tell by the exit status
game=
cmp -s "$work/blocker" "$XDG_DATA_HOME/ponipuramu" || fail "the file in the data folder's place changed"
snapshot | cmp -s - "$work/before" || fail "the installed tree changed"
echo "installed layout ($how): saved in $save, nothing written elsewhere"
