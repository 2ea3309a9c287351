#!/usr/bin/env bash
# Every release file comes out the same, byte for byte, from two runs of release.sh on the
# committed tree, in two fresh copies of the repository that differ in all a build must not
# depend on: the folder's path, the umask, the time zone, the locale, the number of jobs, and
# SOURCE_DATE_EPOCH unset (taken from the commit) or set; the second run starts a few seconds
# later, so that a time read from the clock shows. On a difference it names the file and the
# first differing member in it. Then the version-agreement check reads the files.
# Usage: reproducible.sh [KEEP]   (builds the commit checked out in the repository it lies in;
#                                  the first build's files are left in KEEP when given)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/ponipuramu-reproducible.XXXXXX")
trap 'rm -rf "$work"' EXIT
commit=$(git -C "$root" rev-parse HEAD)
[ -z "$(git -C "$root" status --porcelain)" ] ||
    echo "reproducible.sh: uncommitted changes are not built; this checks $(git -C "$root" rev-parse --short HEAD)" >&2

copy() {
    mkdir -p "$1"
    git -C "$1" init -q
    git -C "$1" fetch -q "$root" "$commit"
    git -C "$1" -c advice.detachedHead=false checkout -q FETCH_HEAD
}
first=$work/a
second=$work/second-copy/further/down/ponipuramu
copy "$first"
copy "$second"

(umask 022 && export TZ=UTC LC_ALL=C.UTF-8 CMAKE_BUILD_PARALLEL_LEVEL=4 && unset SOURCE_DATE_EPOCH &&
    bash "$first/scripts/release.sh") >"$work/first.log" 2>&1 &
one=$!
sleep 5
(umask 077 && export TZ=JST-9 LC_ALL=C CMAKE_BUILD_PARALLEL_LEVEL=3 &&
    export SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct "$commit") &&
    bash "$second/scripts/release.sh") >"$work/second.log" 2>&1 &
two=$!
status=0
wait "$one" || { echo "FAIL: the first release build failed:" >&2; tail -n 30 "$work/first.log" >&2; status=1; }
wait "$two" || { echo "FAIL: the second release build failed:" >&2; tail -n 30 "$work/second.log" >&2; status=1; }
((status == 0)) || exit 1

python3 "$root/tests/release/compare.py" "$first/dist" "$second/dist" || {
    echo "FAIL: the release files differ between $first and $second" >&2
    exit 1
}
python3 "$root/tests/release/versions.py" "$first" "$first/dist"
if [ $# -gt 0 ]; then
    rm -rf "$1"
    cp -r "$first/dist" "$1"
fi
echo "reproducible.sh: two builds of $(git -C "$root" rev-parse --short HEAD) made the same files:"
cat "$first/dist/SHA256SUMS"
