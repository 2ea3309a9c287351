#!/usr/bin/env bash
# Makes every release file from the committed tree, in build folders of their own, into dist/:
# the Debian package, the Linux tarball, the Windows zip and installer, the screenshot that the
# AppStream metainfo names, and SHA256SUMS.
# Usage: release.sh   (uncommitted changes are left out; the script says so)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" packages-game.txt packages-test.txt

if [ -n "$(git -C "$root" status --porcelain)" ]; then
    echo "release.sh: uncommitted changes are not in the release; it is made from $(git -C "$root" rev-parse --short HEAD)" >&2
fi
work=$root/build-release
rm -rf "$work"
mkdir -p "$work/source"
git -C "$root" archive HEAD | tar -x -C "$work/source"
source=$work/source

linux=$work/linux
cmake -S "$source" -B "$linux" -DPONIPURAMU_TESTS=OFF \
    -DPONIPURAMU_BENCH=OFF
cmake --build "$linux" -j "$(nproc)"
cmake --build "$linux" --target tarball
(cd "$linux" && cpack -G DEB)

win32=$work/win32
cmake -S "$source" -B "$win32" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-i686.cmake" \
    -DPONIPURAMU_TESTS=OFF -DPONIPURAMU_BENCH=OFF \
    -DPONIPURAMU_ICON_ICO="$linux/art/icon.ico" -DPONIPURAMU_KELO_DIR="$linux/game/kelo"
cmake --build "$win32" -j "$(nproc)"
(cd "$win32" && cpack -G ZIP)

dist=$root/dist
rm -rf "$dist"
mkdir -p "$dist"
cp "$linux"/ponipuramu_*_amd64.deb "$linux"/ponipuramu-*-linux-x86_64.tar.gz \
    "$win32"/ponipuramu-*-win32.zip "$win32"/ponipuramu-*-win32-setup.exe "$dist/"
# The AppStream metainfo's screenshot, to publish beside the files: the tarball's program with a
# grown pet, on a virtual display.
shot=$work/screenshot
mkdir -p "$shot/data/ponipuramu" "$shot/tarball"
tar -xzf "$dist"/ponipuramu-*-linux-x86_64.tar.gz -C "$shot/tarball"
printf 'ぽにぷら\r\n 5 \r\n 0 \r\n 1 \r\n 3 \r\n 0 \r\n 6 \r\n 0 \r\n 2 \r\n 0 \r\n 2 \r\n 0 \r\n' |
    iconv -f UTF-8 -t CP932 >"$shot/tarball/$(ls "$shot/tarball")/data.brizel"
xvfb-run -a -s "-screen 0 640x480x24" bash -c '
    "$1"/*/ponipuramu 2>/dev/null &
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid $! --class ponipuramu | head -n 1)
    sleep 1.5 # a tick draws the pet
    import -window "$window" "$2"
    kill $!' screenshot "$shot/tarball" "$dist/screenshot.png"
(cd "$dist" && sha256sum -- * >SHA256SUMS)
echo "release.sh: in $dist:"
(cd "$dist" && ls -l)
