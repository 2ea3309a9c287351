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

# The logic and save tests again, built by clang with AddressSanitizer and UndefinedBehaviorSanitizer.
asan="$root/build-asan"
cmake -S "$root" -B "$asan" -DCMAKE_CXX_COMPILER=clang++ -DPONIPURAMU_SANITIZE=ON \
    -DPONIPURAMU_QT=OFF -DPONIPURAMU_BENCH=OFF
cmake --build "$asan" -j "$(nproc)"
ctest --test-dir "$asan" --output-on-failure -j "$(nproc)" -R '^unit\.'

# The save-file reader under libFuzzer, for a fixed number of inputs from the seeds in tests/fuzz.
fuzz="$root/build-fuzz"
cmake -S "$root" -B "$fuzz" -DCMAKE_CXX_COMPILER=clang++ -DPONIPURAMU_SANITIZE=ON -DPONIPURAMU_FUZZ=ON \
    -DPONIPURAMU_TESTS=OFF -DPONIPURAMU_QT=OFF -DPONIPURAMU_BENCH=OFF
cmake --build "$fuzz" -j "$(nproc)"
ctest --test-dir "$fuzz" --output-on-failure
