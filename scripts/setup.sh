#!/usr/bin/env bash
# Installs the Debian packages named in the given lists that this machine lacks.
# Usage: setup.sh LIST...   (lists under scripts/, e.g. packages-game.txt)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

wanted=()
for list in "$@"; do
    while read -r name; do
        wanted+=("$name")
    done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$here/$list")
done

missing=()
for name in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'ok installed' || missing+=("$name")
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Wine's 32-bit half comes from the i386 architecture, which apt must know before its update.
add_i386=()
for name in "${missing[@]}"; do
    if [[ $name == *:i386 || $name == wine32 ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        add_i386=(dpkg --add-architecture i386)
    fi
done

if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    sudo=(sudo)
else
    echo "Missing packages; install them with:" >&2
    [ ${#add_i386[@]} -eq 0 ] || echo "  sudo ${add_i386[*]}" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
[ ${#add_i386[@]} -eq 0 ] || "${sudo[@]}" "${add_i386[@]}"
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
