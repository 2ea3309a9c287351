#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix, making the prefix on first use.
# Usage: wine-run.sh PREFIX [PROGRAM [ARG...]]   (without a program it only makes the prefix)
set -euo pipefail
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win32
mkdir -p "$(dirname "$prefix")"
# Wine's first start builds the prefix and takes a while; parallel tests wait for one another.
(
    flock 9
    if [ ! -f "$prefix/system.reg" ]; then
        timeout 300 wineboot --init >/dev/null 2>&1
        timeout 120 wineserver -w
    fi
) 9>"$prefix.lock"
[ $# -eq 0 ] || exec wine "$@"
