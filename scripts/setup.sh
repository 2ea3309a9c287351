#!/usr/bin/env bash
# Installs the Debian packages that this machine lacks: with --build, the build dependencies of
# the Debian source package (debian/control's Build-Depends, the tests' among them; with
# --build=nocheck, those of a build without its tests), with --runtime, what the game needs to
# run (its package's Depends), and the packages named in the given lists.
# Usage: setup.sh [--build[=nocheck]] [--runtime] [LIST...]   (lists under scripts/, e.g. packages-test.txt)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
control=$root/debian/control

build= profiles=() wanted=()
for argument in "$@"; do
    case $argument in
    --build) build=yes ;;
    --build=nocheck) build=yes profiles=(-P nocheck) ;;
    --runtime)
        # The package's own Depends, without the ones its build fills in (${shlibs:Depends}...).
        while read -r name; do
            wanted+=("$name")
        done < <(awk '/^Package:/ {binary = 1} binary && /^[^ ]/ {depends = /^Depends:/} depends' "$control" |
            sed 's/^Depends://' | tr ',' '\n' | sed -e 's/([^)]*)//' -e 's/[[:space:]]//g' | grep -v -e '^\$' -e '^$')
        ;;
    *)
        while read -r name; do
            wanted+=("$name")
        done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/$argument")
        ;;
    esac
done

missing=()
for name in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name")
done
# dpkg-checkbuilddeps (dpkg-dev, itself a build dependency) judges them as dpkg-buildpackage does.
build_missing=
if [ -n "$build" ] && ! (command -v dpkg-checkbuilddeps >/dev/null &&
    dpkg-checkbuilddeps "${profiles[@]}" "$control" 2>/dev/null); then
    build_missing=yes
fi
[ ${#missing[@]} -eq 0 ] && [ -z "$build_missing" ] && exit 0

# Wine's 32-bit half comes from the i386 architecture, which apt must know before its update.
add_i386=()
for name in "${missing[@]}"; do
    if [[ $name == *:i386 || $name == wine32 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        add_i386=(dpkg --add-architecture i386)
    fi
done

steps=()
[ ${#add_i386[@]} -eq 0 ] || steps+=("${add_i386[*]}")
steps+=("apt-get update")
[ ${#missing[@]} -eq 0 ] || steps+=("apt-get install -y --no-install-recommends ${missing[*]}")
# apt reads the build dependencies from the source tree's debian/control.
[ -z "$build_missing" ] || steps+=("apt-get build-dep -y --no-install-recommends ${profiles[*]:+${profiles[*]} }$root")

if [ "$(id -u)" -eq 0 ]; then
    sudo=
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo="sudo "
else
    echo "Missing packages; install them with:" >&2
    printf -v line ' && sudo %s' "${steps[@]}"
    echo "  ${line# && }" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
for step in "${steps[@]}"; do
    # shellcheck disable=SC2086 # each step is one command line of plain words
    ${sudo}$step
done
