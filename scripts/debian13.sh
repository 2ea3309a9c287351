#!/usr/bin/env bash
# Runs the test command (bash scripts/test.sh) in a fresh Debian 13 (trixie) system, as a new
# contributor there would: the system is made by debootstrap in FOLDER from the Debian archive
# that this machine's apt uses, and the committed tree is cloned into it. Prints the counts of
# every ctest run at the end. As root; not run by CI, which tests the machine's own release.
# Usage: sudo bash scripts/debian13.sh FOLDER   (FOLDER is kept and reused by the next run)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 1 ] || { echo "usage: $0 FOLDER" >&2; exit 2; }
source "$root/scripts/debian-system.sh" trixie "$1"

log=$system$clone.log
status=0
in_system env CI=true bash scripts/test.sh 2>&1 | tee "$log" || status=$?

echo "== Debian $(cat "$system/etc/debian_version") ($release): the counts of each ctest run"
grep -E 'tests passed, [0-9]+ tests failed out of' "$log" || echo "no ctest run finished"
grep -A 100 'The following tests FAILED' "$log" | grep -E '^[[:space:]]+[0-9]+ - ' || true
echo "== scripts/test.sh ended with status $status; the whole log: $log"
exit "$status"
