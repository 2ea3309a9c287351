#!/usr/bin/env bash
# The Linux tarball is the portable folder: one top folder with the program, kelo/ with every
# picture the build drew, the icon, the licence, the note on how to start it and play and the
# record of changes;
# unpacked, it plays as the build's own program folder does.
# Usage: tarball.sh BUILD CLOSE_WINDOW TARBALL
set -euo pipefail
build=$1 closer=$2 tarball=$3
here=$(cd "$(dirname "$0")" && pwd)
source "$here/helpers.sh"
cmake --build "$build" --target tarball >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-tarball.XXXXXX")
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work"
top=$(basename "$tarball" .tar.gz)
[ "$(ls "$work")" = "$top" ] || fail "the tarball's top folder is $(ls "$work"), not $top"
folder=$work/$top
[ "$(ls "$folder" | paste -sd' ')" = "LICENSE NEWS README.txt kelo ponipuramu ponipuramu.png" ] || fail "the tarball holds $(ls "$folder")"
cmp "$here/../../NEWS" "$folder/NEWS" || fail "the tarball's NEWS is not the source's"
diff <(ls "$build/game/kelo") <(ls "$folder/kelo") || fail "the pictures differ from the build's"
grep -q '^    ./ponipuramu$' "$folder/README.txt" || fail "README.txt does not say how to start"
grep -q 'fonts-ipafont-gothic' "$folder/README.txt" || fail "README.txt does not name the packages"
grep -qx '遊び方 / How to play' "$folder/README.txt" || fail "README.txt has no guide"
# Its note in Japanese and English, before the guide: how to start, the releases it names, and
# the Debian package of this version.
note=$(sed '/^遊び方 \/ How to play$/q' "$folder/README.txt")
grep -qF 'このフォルダーの中で始めます' <<<"$note" && grep -qF 'Start the game from this folder' <<<"$note" ||
    fail "README.txt does not say in Japanese and English how to start: $note"
grep -qF 'Debian 13 と Debian 12' <<<"$note" && grep -qF 'On Debian 13 and Debian 12' <<<"$note" ||
    fail "README.txt does not name the supported releases, Debian 13 and 12: $note"
deb_version=$(dpkg-parsechangelog -l "$here/../../debian/changelog" -S Version)
grep -qxF "    sudo apt install ./ponipuramu_${deb_version}_amd64.deb" <<<"$note" ||
    fail "README.txt does not name the release's package ponipuramu_${deb_version}_amd64.deb: $note"
! grep -n '\*\*\|`' "$folder/README.txt" || fail "README.txt keeps the guide's Markdown marks"
bash "$here/save_and_close.sh" "$folder/ponipuramu" "$closer" "$folder/kelo" "$work/screenshot.png"
