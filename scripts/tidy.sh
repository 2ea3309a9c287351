#!/usr/bin/env bash
# Runs clang-tidy with the root's .clang-tidy over the project's own sources in a build folder's
# compile commands, and their headers, and fails on any finding (lint.tidy runs this on the
# Linux build). The build folder is configured with CMAKE_EXPORT_COMPILE_COMMANDS=ON (as
# PONIPURAMU_LINT=ON does) and built, so that the headers Qt's tools generate are there; the
# sources generated in it (moc, rcc) are left out.
# Usage: tidy.sh BUILD [JOBS]   (JOBS clang-tidy at once, by default one a core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
jobs=${2:-$(nproc)}
commands=$build/compile_commands.json
[ -f "$commands" ] || { echo "tidy.sh: no $commands; configure the build with -DPONIPURAMU_LINT=ON" >&2; exit 1; }

# Each source once, though two targets may compile it.
files=()
while read -r file; do
    [[ $file == "$root/"* && $file != "$build/"* ]] && files+=("$file")
done < <(sed -n 's/^ *"file": "\(.*\)",\{0,1\}$/\1/p' "$commands" | sort -u)
[ ${#files[@]} -gt 0 ] || { echo "tidy.sh: $commands lists none of the project's sources" >&2; exit 1; }
# Their headers, in the same top folders: not those generated in an in-tree build folder.
folders=$(printf '%s\n' "${files[@]#"$root/"}" | cut -d/ -f1 | sort -u | paste -sd'|')
headers="^$(printf '%s' "$root" | sed 's/[][\.*^$+?(){}|]/\\&/g')/($folders)/"

# One file's findings printed together; clang's count of warnings, most of them in system
# headers and not shown, is left out.
check_one() {
    local output status=0
    output=$(clang-tidy -p "$build" --quiet --header-filter="$headers" "$1" 2>&1) || status=$?
    [ -z "$output" ] || grep -vE '^[0-9]+ (warning|error)s? (and [0-9]+ (warning|error)s? )?generated\.$' <<<"$output" || true
    return $((status == 0 ? 0 : 1))
}
export -f check_one
export build headers
if printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "$jobs" bash -c 'check_one "$1"' check_one; then
    echo "tidy.sh: ${#files[@]} files without a finding ($(clang-tidy --version | sed -n 's/^ *\(.*LLVM version .*\)/\1/p'))"
else
    echo "tidy.sh: clang-tidy found the above in the project's sources (.clang-tidy says what each check is for)" >&2
    exit 1
fi
