# Sourced by the scripts that run something in a fresh Debian system, as a newcomer there would
# (debian13.sh, debian-package.sh): makes the system of the given release with debootstrap in
# the given folder, from the Debian archive that this machine's apt uses, or reuses the one made
# there before; mounts its /proc, /sys and /dev, and this machine's /tmp (so that a virtual
# display inside sees the displays taken outside: xvfb-run picks a free number by the lock files
# there), until the calling script ends; and clones the committed tree into it afresh. Then
# $system is the system's folder, $clone the tree's place inside it, and in_system runs a
# command there. As root.
# Usage: source debian-system.sh RELEASE FOLDER   (from a script in scripts/, which sets root)
release=$1
[ "$(id -u)" -eq 0 ] || { echo "$0: debootstrap and chroot need root" >&2; exit 1; }
mkdir -p "$2"
system=$(cd "$2" && pwd)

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
# The release with its updates and security updates, a suite a line.
{
    echo "deb $mirror $release main"
    echo "deb $mirror $release-updates main"
    [ -z "$security" ] || echo "deb $security $release-security main"
} >"$system/etc/apt/sources.list"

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

clone=/root/ponipuramu
rm -rf "${system:?}$clone"
git clone --quiet --no-local "$root" "$system$clone"

# Runs a command in the system with a clean environment, in the clone.
in_system() {
    chroot "$system" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive bash -c 'cd "$0" && exec "$@"' "$clone" "$@"
}
