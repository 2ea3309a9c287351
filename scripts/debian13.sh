#!/usr/bin/env bash
# Runs the test command (bash scripts/test.sh) in a fresh Debian 13 (trixie) system, as a new
# contributor there would: the system is made by debootstrap in FOLDER from the Debian archive
# that this machine's apt uses, and the committed tree is cloned into it. Prints the counts of
# every ctest run at the end. As root; not run by CI, which tests the machine's own release.
# Usage: sudo bash scripts/debian13.sh FOLDER   (FOLDER is kept and reused by the next run)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }
mkdir -p "$1"
system=$(cd "$1" && pwd)
release=trixie

# The first archive whose address ends in the given folder among this machine's apt sources, in
# either of apt's two formats; nothing when there is none.
archive() {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
        sed -n -e 's/^deb[[:space:]]\+\(\[[^]]*\][[:space:]]\+\)\?\([^[:space:]]*\).*/\2/p' \
            -e 's/^URIs:[[:space:]]*//p' |
        tr ' ' '\n' | grep -E "/$1/?\$" | head -n 1 | sed 's|/$||' || true
}
mirror=$(archive debian)
[ -n "$mirror" ] || { echo "$0: no Debian archive in /etc/apt/sources.list*" >&2; exit 1; }
security=$(archive debian-security)

if [ ! -x "$system/usr/bin/apt-get" ]; then
    command -v debootstrap >/dev/null || apt-get install -y -o DPkg::Lock::Timeout=900 debootstrap
    debootstrap --variant=minbase --include=git,ca-certificates "$release" "$system" "$mirror"
fi
{
    echo "deb $mirror $release $release-updates main"
    [ -z "$security" ] || echo "deb $security $release-security main"
} >"$system/etc/apt/sources.list"

# The system's own /proc, /sys and /dev; /tmp is the machine's, so that a virtual display started
# inside sees the displays taken outside (xvfb-run picks a free number by the lock files there).
mounted=()
unmount_all() {
    local index
    for ((index = ${#mounted[@]} - 1; index >= 0; index--)); do
        umount -R "${mounted[index]}" || umount -R -l "${mounted[index]}" || true
    done
}
trap unmount_all EXIT
mount_in() {
    mountpoint -q "$system/$2" && return
    mount "${@:3}" "$1" "$system/$2"
    mounted+=("$system/$2")
}
mount_in proc proc -t proc
for each in sys dev; do
    mount_in "/$each" "$each" --rbind
    # What is unmounted inside is never unmounted outside.
    mount --make-rslave "$system/$each"
done
mount_in /tmp tmp --bind

# A clean clone of the committed tree, made again on every run.
clone=/root/ponipuramu
rm -rf "${system:?}$clone"
git clone --quiet --no-local "$root" "$system$clone"

log=$system$clone.log
status=0
chroot "$system" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 CI=true bash "$clone/scripts/test.sh" 2>&1 | tee "$log" || status=$?

echo "== Debian $(cat "$system/etc/debian_version") ($release): the counts of each ctest run"
grep -E 'tests passed, [0-9]+ tests failed out of' "$log" || echo "no ctest run finished"
grep -A 100 'The following tests FAILED' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' || true
echo "== scripts/test.sh ended with status $status; the whole log: $log"
exit "$status"
