#!/usr/bin/env bash
# Measures what the game costs, each figure beside its floor measured in the same run:
#   one tick of the real window (offscreen) against reading and painting its picture alone;
#   one save and one load of the file;
#   start-up to the first shown window (under Xvfb) against a minimal Qt Widgets program showing
#   one picture, and the same with one line of Japanese text;
#   CPU over 60 s of idle running and resident memory after 15 s (under Xvfb) against that
#   minimal program with its text and a 1 s timer that reads its picture again;
#   and the size of the Windows program as shipped, when scripts/test.sh has made its zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

if [ "${1:-}" = --on-display ]; then
    bench="$build/bench"
    game=$(mktemp -d)
    trap 'rm -rf "$game"' EXIT
    cp -r "$build/game/." "$game/"
    picture="$game/kelo/mf410.kelo"
    text="おなかがすいているようです"
    # A living pet of age 4 and shape 1, whose first frame is the picture the floors show.
    pet() { printf 'momo\r\n 4 \r\n 100 \r\n 1 \r\n 0 \r\n 0 \r\n 7 \r\n 0 \r\n 0 \r\n 0 \r\n 2 \r\n 0 \r\n' > "$game/data.brizel"; }
    median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
    startups() {
        for _ in $(seq 11); do "$bench/wait_mapped" "$@" 2>/dev/null | awk '/startup_ms/ {print $2}'; done | median
    }
    rss() { "$bench/wait_mapped" --rss-after 15 "$@" 2>/dev/null | awk '/rss_kib/ {print $2}'; }
    cpu() { "$bench/wait_mapped" --cpu-over 60 "$@" 2>/dev/null | awk '/cpu_ms/ {print $2}'; }
    pet
    game_start=$(startups "$game/ponipuramu")
    floor_start=$(startups "$bench/minimal_window" "$picture")
    text_start=$(startups "$bench/minimal_window" "$picture" "$text")
    # Each pair side by side on the one display, so that they share whatever else the machine does.
    pet
    rss "$game/ponipuramu" > "$game/game_rss" &
    rss "$bench/minimal_window" "$picture" "$text" reread > "$game/floor_rss"
    wait
    pet
    cpu "$game/ponipuramu" > "$game/game_cpu" &
    cpu "$bench/minimal_window" "$picture" "$text" reread > "$game/floor_cpu"
    wait
    ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
    echo "start-up to the first shown window (median of 11), ms:"
    echo "  ponipuramu $game_start, minimal program $floor_start, minimal program with text $text_start"
    echo "  ponipuramu / minimal = $(ratio "$game_start" "$floor_start"), / minimal with text = $(ratio "$game_start" "$text_start")"
    echo "resident memory (VmRSS) 15 s after start, KiB:"
    echo "  ponipuramu $(cat "$game/game_rss"), minimal program with text reading its picture every second $(cat "$game/floor_rss")"
    echo "  ponipuramu / minimal = $(ratio "$(cat "$game/game_rss")" "$(cat "$game/floor_rss")")"
    echo "CPU time over 60 s of idle running, all threads, ms:"
    echo "  ponipuramu $(cat "$game/game_cpu"), minimal program with text reading its picture every second $(cat "$game/floor_cpu")"
    echo "  ponipuramu / minimal = $(ratio "$(cat "$game/game_cpu")" "$(cat "$game/floor_cpu")")"
    exit 0
fi

bash "$root/scripts/setup.sh" packages-game.txt packages-test.txt
cmake -S "$root" -B "$build"
cmake --build "$build" -j "$(nproc)" --target tick_bench save_bench window_tick_bench ponipuramu minimal_window wait_mapped
echo "== One tick of the window, offscreen, against its picture alone"
"$build/bench/window_tick_bench" --benchmark_color=false
echo "== The tick's logic alone"
"$build/bench/tick_bench" --benchmark_color=false
echo "== One save and one load"
"$build/bench/save_bench" --benchmark_color=false
echo "== Start-up and memory, under Xvfb"
xvfb-run -a bash "$0" --on-display
zip=$(ls "$root"/build-win32/ponipuramu-*-win32.zip 2>/dev/null | head -n 1 || true)
if [ -n "$zip" ]; then
    echo "== The Windows program as shipped"
    unpacked=$(mktemp -d)
    (cd "$unpacked" && cmake -E tar xf "$zip")
    find "$unpacked" -name ponipuramu.exe -printf "  ponipuramu.exe in $(basename "$zip"), stripped: %s bytes\n"
    rm -rf "$unpacked"
fi
