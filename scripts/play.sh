#!/usr/bin/env bash
# Builds and starts the game. Safe to run again.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/setup.sh" --build=nocheck --runtime packages-game.txt

build="$root/build"
cmake -S "$root" -B "$build" -DPONIPURAMU_TESTS=OFF -DPONIPURAMU_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target ponipuramu
game="$build/game/ponipuramu"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$game"
fi

echo "No display here (DISPLAY and WAYLAND_DISPLAY are unset): running the game on a virtual display (Xvfb); Ctrl+C closes it and saves."
screenshot="$build/screenshot.png"

# Xvfb in a session of its own, so that Ctrl+C reaches the game alone and the display outlives
# the game's closing and saving.
number_file=$(mktemp)
setsid Xvfb -displayfd 3 -screen 0 640x480x24 -noreset -nolisten tcp 3>"$number_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$number_file"' EXIT
for _ in $(seq 100); do
    [ -s "$number_file" ] && break
    sleep 0.1
done
[ -s "$number_file" ] || { echo "Xvfb did not start." >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$number_file")"

"$game" &
game_pid=$!
# The game closes its window on SIGINT as on a click of the close button, so it saves.
trap 'kill -INT "$game_pid" 2>/dev/null' INT TERM

(
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$game_pid" --class ponipuramu | head -n 1)
    sleep 2 # lets the clock draw the pet
    [ -n "$window" ] && import -window "$window" "$screenshot" 2>/dev/null &&
        echo "Screenshot of the window: $screenshot"
) &

status=0
wait "$game_pid" || status=$?
while kill -0 "$game_pid" 2>/dev/null; do
    status=0
    wait "$game_pid" || status=$?
done
exit "$status"
