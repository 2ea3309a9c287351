#!/usr/bin/env bash
# Builds and runs every test. Safe to run again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" packages-game.txt packages-test.txt

build="$root/build"
werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S "$root" -B "$build" -DPONIPURAMU_WERROR=$werror -DPONIPURAMU_TESTS=ON -DPONIPURAMU_BENCH=ON
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Windows program, cross-built with MinGW-w64 and tested under Wine; it takes the pictures
# and the icon that the Linux build drew, and checks a save file against the Linux build.
build_win32="$root/build-win32"
cmake -S "$root" -B "$build_win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" \
    -DPONIPURAMU_WERROR=$werror -DPONIPURAMU_BENCH=OFF -DPONIPURAMU_NATIVE_BUILD="$build" \
    -DPONIPURAMU_ICON_ICO="$build/art/icon.ico" -DPONIPURAMU_KELO_DIR="$build/game/kelo"
cmake --build "$build_win32" -j "$(nproc)"
# Wine's first start makes its prefix; the test programs are listed under Wine when ctest starts.
bash "$root/scripts/wine-run.sh" "$build_win32/wine-prefix"
ctest --test-dir "$build_win32" --output-on-failure -j "$(nproc)"
