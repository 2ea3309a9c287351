#!/usr/bin/env bash
# Builds and checks the Debian source package with Debian's own tools in a fresh system of the
# given release (bookworm, Debian 12, or trixie, Debian 13), as a packager there would: the
# committed tree cloned into the system; the build dependencies installed from debian/control
# (apt-get build-dep ./) as the build's only set-up; the upstream tarball made from the commit as
# release.sh makes its source archive, less debian/, which the Debian tarball carries;
# dpkg-buildpackage -us -uc, which builds the source and the
# binary package and runs the unit and widget tests; lintian --pedantic on the .changes, where an
# error or a warning fails; and autopkgtest, which runs the package's own test (debian/tests) on
# the built package with the null runner, inside that system. The system is made by
# debootstrap in FOLDER (see debian-system.sh). Prints what each step ended with, and the
# lintian tags. As root; not run by CI.
# Usage: sudo bash scripts/debian-package.sh bookworm|trixie FOLDER   (FOLDER is kept and reused)
#        JOBS=N ... (builds with N jobs rather than one a core)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -eq 2 ] || { echo "usage: $0 bookworm|trixie FOLDER" >&2; exit 2; }
source "$root/scripts/debian-system.sh" "$1" "$2"

version=$(sed -n '1s/^ponipuramu (\([^)]*\)).*/\1/p' "$system$clone/debian/changelog")
upstream=${version%-*}
log=$system$clone.log
: >"$log"
summary=()
# Runs one step in the system, its output in the log; the first that fails ends the run.
step() {
    local name=$1 status=0
    shift
    echo "== $name" | tee -a "$log"
    in_system "$@" >>"$log" 2>&1 || status=$?
    summary+=("$name: $( ((status == 0)) && echo passed || echo "failed with status $status")")
    if ((status != 0)); then
        tail -n 40 "$log"
        report
        exit "$status"
    fi
}
report() {
    echo "== Debian $(cat "$system/etc/debian_version") ($release), ponipuramu $version:"
    printf '  %s\n' "${summary[@]}"
    echo "== lintian's tags (on the .changes, pedantic and informational):"
    sed -n '/^== lintian/,/^== /p' "$log" | grep -E '^[EWIPXO]: ' || echo "  none"
    echo "== the whole log: $log"
}

step "apt-get update" apt-get update
step "the checking tools (lintian, autopkgtest)" apt-get install -y --no-install-recommends lintian autopkgtest
step "apt-get build-dep ./" apt-get build-dep -y --no-install-recommends ./
step "the upstream tarball" bash -c "git archive --format=tar --prefix=ponipuramu-$upstream/ HEAD -- . ':(exclude)debian' |
    gzip -9 --no-name >../ponipuramu_$upstream.orig.tar.gz"
step "dpkg-buildpackage -us -uc" env DEB_BUILD_OPTIONS="parallel=${JOBS:-$(nproc)}" dpkg-buildpackage -us -uc
step "lintian --pedantic" lintian --pedantic --info --fail-on error,warning "../ponipuramu_${version}_amd64.changes"
step "autopkgtest (null runner)" autopkgtest "../ponipuramu_${version}_amd64.changes" -- null
grep -E 'tests passed, [0-9]+ tests failed out of' "$log" | sed 's/^/  the build'"'"'s tests: /'
report
