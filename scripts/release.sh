#!/usr/bin/env bash
# Makes every release file from the committed tree, in build folders of their own, into dist/:
# the source archive, the Debian package, the Linux tarball, the Windows zip and installer, the
# screenshot that the AppStream metainfo names, and SHA256SUMS. The same commit gives the same
# bytes in any folder, at any time, under any umask, time zone, locale and number of cores: the
# one time anything carries is SOURCE_DATE_EPOCH, the commit's time unless it is set.
# Usage: release.sh   (uncommitted changes are left out; the script says so)
#        CMAKE_BUILD_PARALLEL_LEVEL=N release.sh   (builds with N jobs rather than one a core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/support/save_text.sh"
bash "$root/scripts/setup.sh" --build --runtime packages-game.txt packages-test.txt

if [ -n "$(git -C "$root" status --porcelain)" ]; then
    echo "release.sh: uncommitted changes are not in the release; it is made from $(git -C "$root" rev-parse --short HEAD)" >&2
fi
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$root" log -1 --format=%ct HEAD)}
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
version=$(git -C "$root" show HEAD:CMakeLists.txt | sed -n 's/^project(ponipuramu VERSION \([0-9.]*\) .*/\1/p')
[ -n "$version" ] || { echo "release.sh: no project(VERSION) in CMakeLists.txt" >&2; exit 1; }
work=$root/build-release
rm -rf "$work"
mkdir -p "$work"
# The source archive of the commit, and every other file built from exactly what it holds.
source_archive=$work/ponipuramu-$version.tar.gz
git -C "$root" archive --format=tar --prefix="ponipuramu-$version/" HEAD | gzip -9 --no-name >"$source_archive"
tar -xzf "$source_archive" -C "$work"
source=$work/ponipuramu-$version

# The Debian package as Debian's tools build it from the source package, without its tests, which
# scripts/test.sh runs: dated by debian/changelog, as any rebuild of the source package is, in
# the build folder of dh's own choice, which then makes the tarball too.
(cd "$source" && env -u SOURCE_DATE_EPOCH DEB_BUILD_OPTIONS=nocheck \
    dpkg-buildpackage --build=binary --no-sign -j"$CMAKE_BUILD_PARALLEL_LEVEL" >"$work/dpkg-buildpackage.log" 2>&1) ||
    { tail -n 30 "$work/dpkg-buildpackage.log" >&2; echo "release.sh: dpkg-buildpackage failed" >&2; exit 1; }
linux=$source/obj-$(dpkg-architecture -qDEB_HOST_GNU_TYPE)
cmake --build "$linux" --target tarball
deb_version=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)

win32=$work/win32
cmake -S "$source" -B "$win32" -DCMAKE_TOOLCHAIN_FILE="$source/cmake/mingw-w64-i686.cmake" \
    -DPONIPURAMU_TESTS=OFF -DPONIPURAMU_BENCH=OFF \
    -DPONIPURAMU_ICON_ICO="$linux/art/icon.ico" -DPONIPURAMU_KELO_DIR="$linux/game/kelo"
cmake --build "$win32"
# A zip keeps its members' times in local time: UTC, whatever the time zone.
(cd "$win32" && TZ=UTC cpack -G ZIP)

dist=$root/dist
rm -rf "$dist"
mkdir -p "$dist"
cp "$source_archive" "$work/ponipuramu_${deb_version}_amd64.deb" "$linux"/ponipuramu-*-linux-x86_64.tar.gz \
    "$win32"/ponipuramu-*-win32.zip "$win32"/ponipuramu-*-win32-setup.exe "$dist/"
# The AppStream metainfo's screenshot, to publish beside the files: the tarball's program with a
# grown pet, on a virtual display, with no time in the PNG. The picture changes with every tick,
# so the window is watched until it has changed three times (from before the pet is drawn to
# its two frames, one after the other), and the lesser of the last two is kept: the same
# screenshot however the ticks fall between the captures.
shot=$work/screenshot
mkdir -p "$shot/tarball"
tar -xzf "$dist"/ponipuramu-*-linux-x86_64.tar.gz -C "$shot/tarball"
save_text ぽにぷら 5 0 1 3 0 6 0 2 0 2 0 |
    iconv -f UTF-8 -t CP932 >"$shot/tarball/$(ls "$shot/tarball")/data.brizel"
LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 640x480x24 -noreset" bash -c '
    "$1"/*/ponipuramu 2>/dev/null &
    game=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid $game --class ponipuramu | head -n 1)
    changes=0 latest= earlier=
    for ((i = 0; i < 100 && changes < 3; i++)); do
        import -window "$window" -define png:exclude-chunks=date,time "$2/$i.png"
        if [ -n "$latest" ] && ! cmp -s "$latest" "$2/$i.png"; then
            changes=$((changes + 1)) earlier=$latest
        fi
        latest=$2/$i.png
        sleep 0.1
    done
    kill $game
    ((changes == 3)) || exit 1
    if [[ $(sha256sum <"$earlier") < $(sha256sum <"$latest") ]]; then cp "$earlier" "$3"; else cp "$latest" "$3"; fi
    ' screenshot "$shot/tarball" "$shot" "$dist/screenshot.png" ||
    { echo "release.sh: the window never showed the pet's two frames for the screenshot" >&2; exit 1; }
# The list in the order of the names' bytes, whatever the locale.
(cd "$dist" && export LC_ALL=C && sha256sum -- * >SHA256SUMS)
python3 "$source/tests/release/versions.py" "$source" "$dist"
python3 "$source/tests/release/screenshot.py" "$dist"
echo "release.sh: in $dist:"
(cd "$dist" && ls -l)
