#!/usr/bin/env bash
# Every X server that the tests and scripts start, Xvfb itself or through xvfb-run's server
# arguments, runs with -noreset: without it Xvfb resets when its last client leaves and hangs up
# on a program still connecting, as it does between a test's short-lived clients. A start is a
# line that runs Xvfb or xvfb-run (not a comment, nor a word in a message); its options are on
# that line.
# Usage: virtual_displays.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root"
starts=$(grep -rnIE '(^|[[:space:];&|(])(Xvfb|xvfb-run)[[:space:]]' scripts tests debian/tests .ci |
    grep -vE '^[^:]+:[0-9]+:[[:space:]]*#' || true)
[ -n "$starts" ] || { echo "virtual_displays.sh: no start of a virtual display found; is the pattern stale?" >&2; exit 1; }
if without=$(grep -v -e '-noreset' <<<"$starts"); then
    echo "virtual_displays.sh: these start a virtual display without -noreset:" >&2
    echo "$without" >&2
    exit 1
fi
echo "virtual_displays.sh: every one of the $(wc -l <<<"$starts") starts of a virtual display has -noreset"
