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
