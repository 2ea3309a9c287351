#!/usr/bin/env bash
# Builds and starts the game. Safe to run again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" packages-game.txt

build="$root/build"
cmake -S "$root" -B "$build" -DPONIPURAMU_TESTS=OFF -DPONIPURAMU_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target ponipuramu
echo "The game is not built yet: its window comes in a later change."
