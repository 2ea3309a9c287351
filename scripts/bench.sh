#!/usr/bin/env bash
# Measures what the game costs, each figure beside its floor measured in the same run:
#   one tick of the real window (offscreen) against reading and painting its picture alone;
#   one save and one load of the file;
#   start-up to the first shown window (under Xvfb) against a minimal Qt Widgets program showing
#   one picture, and the same with one line of Japanese text;
#   over 60 s of idle running (under Xvfb), the CPU time and the wake-ups (voluntary context
#   switches) of all threads, and after 15 s the resident memory and the shared libraries loaded,
#   against that minimal program with its text and a 1 s timer that reads its picture again (and
#   the memory against the same with the game's kinds of controls as well);
#   the system calls of an idle tick, from a trace of 10 s, against the same floor;
#   the wake-ups over 60 s under a headless weston, against the same floor there;
#   under Wine, when scripts/test.sh has cross-built the program, the CPU time over 30 s of idle
#   running and the system calls of an idle tick against a bare Win32 window that reads and
#   shows its picture every second;
#   and the size of the Windows program as shipped, when scripts/test.sh has made its zip.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tests/support/save_text.sh"
build="$root/build"
bench="$build/bench"
text="おなかがすいているようです"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# A living pet of age 4 and shape 1 in the folder, whose first frame is the picture the floors show.
living_pet() { save_text momo 4 100 1 0 0 7 0 0 0 2 0 >"$1/data.brizel"; }
# A program folder with the game's pictures and that pet.
game_folder() {
    mkdir -p "$1"
    cp -r "$build/game/." "$1/"
    living_pet "$1"
}
# Voluntary context switches of all threads of a process.
switches() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches/ {n += $2} END {print n}'; }

if [ "${1:-}" = --on-display ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    # Each program in a folder of its own: two copies on one save folder would be one.
    game_folder "$work/a"
    game_folder "$work/c"
    picture="$work/a/kelo/mf410.kelo"
    median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
    startup() { "$bench/wait_mapped" "$@" 2>/dev/null | awk '/startup_ms/ {print $2}'; }
    # The three in turn, 21 times, so that a change in the machine's load meets them alike.
    for _ in $(seq 21); do
        startup "$work/a/ponipuramu" >>"$work/game_start"
        startup "$bench/minimal_window" "$picture" >>"$work/floor_start"
        startup "$bench/minimal_window" "$picture" "$text" >>"$work/text_start"
    done
    field() { awk -v key="$1" '$1 == key {print $2}' "$2"; }
    game_start=$(median <"$work/game_start")
    floor_start=$(median <"$work/floor_start")
    text_start=$(median <"$work/text_start")
    # Three of each side by side on the one display, so that they share whatever else the machine
    # does, and the median of each: their resident pages come and go by some hundreds of KiB.
    for i in 1 2 3; do
        game_folder "$work/b$i"
        "$bench/wait_mapped" --rss-after 15 "$work/b$i/ponipuramu" > "$work/game_rss$i" 2>/dev/null &
        "$bench/wait_mapped" --rss-after 15 "$bench/minimal_window" "$picture" "$text" reread \
            > "$work/floor_rss$i" 2>/dev/null &
        "$bench/wait_mapped" --rss-after 15 "$bench/minimal_window" "$picture" "$text" reread controls \
            > "$work/controls_rss$i" 2>/dev/null &
    done
    wait
    "$bench/wait_mapped" --cpu-over 60 "$work/c/ponipuramu" > "$work/game_idle" 2>/dev/null &
    "$bench/wait_mapped" --cpu-over 60 "$bench/minimal_window" "$picture" "$text" reread > "$work/floor_idle" 2>/dev/null
    wait
    # Every system call of 10 s of idle ticks; those on a file are those that name a path or a
    # descriptor of one (strace -y shows what a descriptor is).
    trace() {
        "$@" 2>/dev/null &
        local pid=$!
        sleep 3
        timeout 10 strace -f -qq -y -p "$pid" -o "$work/trace" 2>/dev/null || true
        kill "$pid"
        wait "$pid" || true
        awk '{all++} /<\/|"\// {files++} END {printf "%.1f %.1f\n", all / 10, files / 10}' "$work/trace"
    }
    game_calls=$(trace "$work/a/ponipuramu")
    floor_calls=$(trace "$bench/minimal_window" "$picture" "$text" reread)
    libs() { ldd "$1" | grep -c '=>'; }

    echo "start-up to the first shown window (median of 21), ms:"
    echo "  ponipuramu $game_start, minimal program $floor_start, minimal program with text $text_start"
    echo "  ponipuramu / minimal = $(ratio "$game_start" "$floor_start"), / minimal with text = $(ratio "$game_start" "$text_start")"
    echo "15 s after start, beside the minimal program with text reading its picture every second:"
    rss() { for i in 1 2 3; do field rss_kib "$work/$1_rss$i"; done | median; }
    game_rss=$(rss game) floor_rss=$(rss floor) controls_rss=$(rss controls)
    echo "  resident memory (VmRSS), KiB, the median of three: ponipuramu $game_rss, minimal $floor_rss, ratio $(ratio "$game_rss" "$floor_rss")"
    echo "    the minimal program with a menu bar and three buttons too: $controls_rss, ratio $(ratio "$game_rss" "$controls_rss")"
    echo "  shared libraries loaded (plug-ins included): ponipuramu $(field libraries "$work/game_rss1"), minimal $(field libraries "$work/floor_rss1"), ratio $(ratio "$(field libraries "$work/game_rss1")" "$(field libraries "$work/floor_rss1")")"
    echo "  shared libraries linked (ldd): ponipuramu $(libs "$work/a/ponipuramu"), minimal $(libs "$bench/minimal_window")"
    echo "over 60 s of idle running, all threads, beside the same minimal program:"
    echo "  CPU time, ms: ponipuramu $(field cpu_ms "$work/game_idle"), minimal $(field cpu_ms "$work/floor_idle"), ratio $(ratio "$(field cpu_ms "$work/game_idle")" "$(field cpu_ms "$work/floor_idle")")"
    echo "  wake-ups a second: ponipuramu $(field wakeups_per_s "$work/game_idle"), minimal $(field wakeups_per_s "$work/floor_idle") (limit 1: one clock)"
    awk '$1 == "thread_wakeups_per_s" {printf "    ponipuramu thread %s %s: %s\n", $2, $3, $4}' "$work/game_idle"
    awk '$1 == "thread_wakeups_per_s" {printf "    minimal thread %s %s: %s\n", $2, $3, $4}' "$work/floor_idle"
    echo "system calls a second of idle running (10 s traced), all / on a file (limit 0):"
    echo "  ponipuramu ${game_calls% *} / ${game_calls#* }, minimal ${floor_calls% *} / ${floor_calls#* }"
    exit 0
fi

if [ "${1:-}" = --on-wayland ]; then
    work=$(mktemp -d)
    compositor=
    trap '[ -z "$compositor" ] || kill "$compositor"; rm -rf "$work"' EXIT
    game_folder "$work/a"
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=ponipuramu-bench QT_QPA_PLATFORM=wayland
    unset DISPLAY
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --use-pixman --width=640 --height=480 \
        --idle-time=0 --no-config >"$work/weston.log" 2>&1 &
    compositor=$!
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
    "$work/a/ponipuramu" 2>/dev/null &
    game=$!
    "$bench/minimal_window" "$work/a/kelo/mf410.kelo" "$text" reread 2>/dev/null &
    floor=$!
    sleep 5 # start-up settles
    game_before=$(switches "$game") floor_before=$(switches "$floor")
    sleep 60
    game_wakeups=$(awk -v a="$game_before" -v b="$(switches "$game")" 'BEGIN {printf "%.2f", (b - a) / 60}')
    floor_wakeups=$(awk -v a="$floor_before" -v b="$(switches "$floor")" 'BEGIN {printf "%.2f", (b - a) / 60}')
    kill "$game" "$floor"
    wait "$game" "$floor" || true
    echo "wake-ups a second over 60 s of idle running under a headless weston, all threads:"
    echo "  ponipuramu $game_wakeups, minimal program with text reading its picture every second $floor_wakeups"
    echo "  ponipuramu / minimal = $(ratio "$game_wakeups" "$floor_wakeups")"
    exit 0
fi

if [ "${1:-}" = --on-wine ]; then
    work=$(mktemp -d)
    export WINEDEBUG=-all WINEARCH=win32 WINEDLLOVERRIDES="mscoree,mshtml="
    trap 'WINEPREFIX=$work/game-prefix wineserver -k; WINEPREFIX=$work/floor-prefix wineserver -k; rm -rf "$work"' EXIT
    mkdir "$work/game" "$work/floor"
    cp "$root/build-win32/game/ponipuramu.exe" "$work/game/"
    cp -r "$root/build-win32/game/kelo" "$work/game/"
    living_pet "$work/game"
    cp "$root/build-win32/bench/minimal_window_win32.exe" "$work/game/kelo/mf410.kelo" "$work/floor/"
    # A prefix each, so that each Wine's own processes (its server, its desktop) count for its program.
    bash "$root/scripts/wine-run.sh" "$work/game-prefix"
    bash "$root/scripts/wine-run.sh" "$work/floor-prefix"
    (cd "$work/game" && WINEPREFIX=$work/game-prefix exec wine ponipuramu.exe >/dev/null 2>&1) &
    (cd "$work/floor" && WINEPREFIX=$work/floor-prefix exec wine minimal_window_win32.exe mf410.kelo >/dev/null 2>&1) &
    sleep 10 # start-up settles
    prefix_processes() {
        for process in /proc/[0-9]*; do
            { tr '\0' '\n' < "$process/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$1" && basename "$process"
        done
        true
    }
    cpu_ns() { for process in "$@"; do cat /proc/"$process"/task/*/schedstat 2>/dev/null; done | awk '{n += $1} END {print n}'; }
    program_process() { for process in $(prefix_processes "$1"); do [ "$(cat /proc/"$process"/comm)" = "$2" ] && echo "$process"; done; true; }
    game_processes=$(prefix_processes "$work/game-prefix") floor_processes=$(prefix_processes "$work/floor-prefix")
    game_before=$(cpu_ns $game_processes) floor_before=$(cpu_ns $floor_processes)
    sleep 30
    game_cpu=$(awk -v a="$game_before" -v b="$(cpu_ns $game_processes)" 'BEGIN {printf "%.1f", (b - a) / 1e6}')
    floor_cpu=$(awk -v a="$floor_before" -v b="$(cpu_ns $floor_processes)" 'BEGIN {printf "%.1f", (b - a) / 1e6}')
    calls() {
        timeout 10 strace -f -qq -y -p "$1" -o "$work/trace" 2>/dev/null || true
        awk '{all++} /<\/|"\// {files++} END {printf "%.1f %.1f\n", all / 10, files / 10}' "$work/trace"
    }
    game_calls=$(calls "$(program_process "$work/game-prefix" ponipuramu.exe)")
    floor_calls=$(calls "$(program_process "$work/floor-prefix" minimal_window_)")
    echo "CPU time over 30 s of idle running under Wine, the program and its Wine's own processes, ms:"
    echo "  ponipuramu $game_cpu, bare Win32 window reading and showing its picture every second $floor_cpu"
    echo "  ponipuramu / bare window = $(ratio "$game_cpu" "$floor_cpu")"
    echo "system calls a second of the program's process under Wine (10 s traced), all / on a file (limit 0):"
    echo "  ponipuramu ${game_calls% *} / ${game_calls#* }, bare window ${floor_calls% *} / ${floor_calls#* }"
    exit 0
fi

bash "$root/scripts/setup.sh" --build --runtime packages-game.txt packages-test.txt
cmake -S "$root" -B "$build"
cmake --build "$build" -j "$(nproc)" --target tick_bench save_bench window_tick_bench ponipuramu minimal_window wait_mapped
echo "== One tick of the window, offscreen, against its picture alone"
"$build/bench/window_tick_bench" --benchmark_color=false
echo "== The tick's logic alone"
"$build/bench/tick_bench" --benchmark_color=false
echo "== One save and one load"
"$build/bench/save_bench" --benchmark_color=false
echo "== Start-up, memory, libraries, CPU, wake-ups and system calls, under Xvfb"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash "$0" --on-display
echo "== Wake-ups under Wayland"
bash "$0" --on-wayland
if [ -f "$root/build-win32/game/ponipuramu.exe" ]; then
    echo "== Under Wine"
    cmake -S "$root" -B "$root/build-win32" -DPONIPURAMU_BENCH=ON >/dev/null
    cmake --build "$root/build-win32" -j "$(nproc)" --target minimal_window_win32 >/dev/null
    xvfb-run -a -s "-screen 0 640x480x24 -noreset" bash "$0" --on-wine
fi
zip=$(ls "$root"/build-win32/ponipuramu-*-win32.zip 2>/dev/null | head -n 1 || true)
if [ -n "$zip" ]; then
    echo "== The Windows program as shipped"
    unpacked=$(mktemp -d)
    (cd "$unpacked" && cmake -E tar xf "$zip")
    find "$unpacked" -name ponipuramu.exe -printf "  ponipuramu.exe in $(basename "$zip"), stripped: %s bytes\n"
    rm -rf "$unpacked"
fi
