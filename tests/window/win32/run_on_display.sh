#!/usr/bin/env bash
# Runs a Windows program under Wine on a virtual display of its own, in the given Wine prefix,
# and stops that prefix's Wine afterwards so that nothing stays tied to the closed display.
# Usage: run_on_display.sh PREFIX PROGRAM [ARG...]
set -euo pipefail
if [ -z "${PONIPURAMU_ON_DISPLAY:-}" ]; then
    exec env PONIPURAMU_ON_DISPLAY=1 xvfb-run -a -s "-screen 0 640x480x24 -noreset" bash "$0" "$@"
fi
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(realpath -m "$1")
shift
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true' EXIT
bash "$here/../../../scripts/wine-run.sh" "$prefix" "$@"
