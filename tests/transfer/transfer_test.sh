#!/usr/bin/env bash
# A save file goes from the Linux build to the Windows build (under Wine) and back: every copy
# keeps the same bytes, and both builds read the same pet from it.
# Usage: transfer_test.sh LINUX_SAVE_COPY WINDOWS_SAVE_COPY WORK WINE_PREFIX
set -euo pipefail
# Wine passes text by the locale's character set.
export LC_ALL=C.UTF-8
linux=$1
windows=$2
work=$3
prefix=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/save_text.sh"
wine_run() { bash "$here/../../scripts/wine-run.sh" "$prefix" "$@"; }
fail() {
    echo "transfer: $*" >&2
    exit 1
}

rm -rf "$work/original" "$work/linux" "$work/windows" "$work/back"
mkdir -p "$work/original" "$work/linux" "$work/windows" "$work/back"
# A name with spaces around it, half-width katakana, an NEC special character (①), an IBM
# extension kanji (髙) and the full-width tilde, whose mappings differ most between converters;
# numbers at both ends of the 16-bit range.
save_text "$(printf ' \xce\xdf\xc6 \x82\xd5\x82\xe7\x81\x60\x87\x40\xfb\xfc ')" 4 1234 2 -1 299 17 5 32767 2 -32768 0 \
    >"$work/original/data.brizel"
expected=$(printf '[ ﾎﾟﾆ ぷら～①髙 ]\n4\n1234\n2\n-1\n299\n17\n5\n32767\n2\n-32768\n0')

"$linux" "$work/original" "$work/linux" >"$work/linux.txt"
wine_run
wine_run "$windows" "$(wine_run winepath -w "$work/linux")" "$(wine_run winepath -w "$work/windows")" |
    tr -d '\r' >"$work/windows.txt"
"$linux" "$work/windows" "$work/back" >"$work/back.txt"

[ "$(cat "$work/linux.txt")" = "$expected" ] || fail "Linux read: $(cat "$work/linux.txt")"
[ "$(cat "$work/windows.txt")" = "$expected" ] || fail "Windows read: $(cat "$work/windows.txt")"
for copy in linux windows back; do
    cmp "$work/original/data.brizel" "$work/$copy/data.brizel" || fail "the $copy copy changed the bytes"
done
echo "transfer: passed"
