#!/usr/bin/env bash
# Formats every C++ source of the project by the root's .clang-format, in place; with --check,
# changes nothing and fails naming each place that drifts from it (lint.format runs that).
# The sources are the .cpp and .h files of the project's own folders below; the build folders
# and what they generate lie outside them, and no other project's code is kept in the tree.
# Debian's clang-format, 14 on Debian 12 and 19 on Debian 13, formats the tree alike: see
# docs/developing.md for the few spellings that keep it so.
# Usage: format.sh [--check]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -d '' files < <(find art base bench pet save tests window -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
    sort -z)
if [ "${1:-}" = --check ]; then
    clang-format --dry-run -Werror "${files[@]}" ||
        { echo "format.sh: the files above drift from .clang-format; bash scripts/format.sh formats them" >&2; exit 1; }
    echo "format.sh: ${#files[@]} files as .clang-format lays them out ($(clang-format --version))"
else
    clang-format -i "${files[@]}"
fi
