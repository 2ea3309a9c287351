#!/usr/bin/env bash
# Builds and runs every test. Safe to run again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" --build --runtime packages-game.txt packages-test.txt

# Every tree is built with warnings as errors, whoever runs this; PONIPURAMU_WERROR stays off by
# default for those who build the game with another compiler than these.
build="$root/build"
# With the checks of the sources themselves (lint.*): their format, clang-tidy's findings and more.
cmake -S "$root" -B "$build" -DPONIPURAMU_WERROR=ON -DPONIPURAMU_TESTS=ON -DPONIPURAMU_BENCH=ON -DPONIPURAMU_LINT=ON
cmake --build "$build" -j "$(nproc)"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The tests again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer: the logic
# and save tests, the window's on Qt's offscreen platform, and the built program's on Xvfb and
# weston (all but the installed layout's, which checks the hardening that this build goes without).
asan="$root/build-asan"
cmake -S "$root" -B "$asan" -DCMAKE_CXX_COMPILER=clang++ -DPONIPURAMU_SANITIZE=ON -DPONIPURAMU_WERROR=ON \
    -DPONIPURAMU_QT=ON -DPONIPURAMU_BENCH=OFF
cmake --build "$asan" -j "$(nproc)"
ctest --test-dir "$asan" --output-on-failure -j "$(nproc)" -R '^(unit|widget|e2e)\.'

# The save-file reader under libFuzzer, for a fixed number of inputs from the seeds in tests/fuzz.
fuzz="$root/build-fuzz"
cmake -S "$root" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DPONIPURAMU_SANITIZE=ON -DPONIPURAMU_FUZZ=ON \
    -DPONIPURAMU_WERROR=ON -DPONIPURAMU_TESTS=OFF -DPONIPURAMU_QT=OFF -DPONIPURAMU_BENCH=OFF
cmake --build "$fuzz" -j "$(nproc)"
ctest --test-dir "$fuzz" --output-on-failure

# The Windows program, cross-built with MinGW-w64 and tested under Wine; it takes the pictures
# and the icon that the Linux build drew, and checks a save file against the Linux build.
build_win32="$root/build-win32"
cmake -S "$root" -B "$build_win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-i686.cmake" \
    -DPONIPURAMU_WERROR=ON -DPONIPURAMU_BENCH=OFF -DPONIPURAMU_NATIVE_BUILD="$build" \
    -DPONIPURAMU_ICON_ICO="$build/art/icon.ico" -DPONIPURAMU_KELO_DIR="$build/game/kelo"
cmake --build "$build_win32" -j "$(nproc)"
# Wine's first start makes its prefix; the test programs are listed under Wine when ctest starts.
bash "$root/scripts/wine-run.sh" "$build_win32/wine-prefix"
ctest --test-dir "$build_win32" --output-on-failure -j "$(nproc)"

# The release files made twice, in two copies of the committed tree that differ in folder,
# umask, time zone, locale and jobs, compared byte for byte; then the version and date in each,
# and the Debian package that dpkg-buildpackage made, checked and played as installed.
# They are made from a commit, so an unpacked source archive skips this.
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    bash "$root/tests/release/reproducible.sh" "$build/release"
    bash "$root/tests/e2e/installed.sh" "$build/tests/e2e/close_window" deb "$build" "$build"/release/ponipuramu_*_amd64.deb
else
    echo "test.sh: not a git repository, so the release files are not made and compared" >&2
fi
