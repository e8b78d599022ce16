#!/usr/bin/env bash
# What a cold `make test` costs: clones the committed tree into a temporary folder, builds the
# sanitized test build there with the compiler cache off, runs every test, and prints one line
# per phase with its user plus system CPU seconds (the budget) and its wall seconds.
# Usage: [JOBS=n] tools/ci-cost.sh [commit]   (default HEAD; JOBS as for make, default one per core:
# JOBS=2 shows what a two-core machine pays)
set -euo pipefail
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=${1:-HEAD}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git clone -q "$repo" "$work/clone"
git -C "$work/clone" checkout -q "$commit"
cd "$work/clone"
export CCACHE_DISABLE=1
make -s setup

status=0
phase() {
  local name=$1
  shift
  /usr/bin/time -f "%e %U %S" -o "$work/$name.time" "$@" >"$work/$name.log" 2>&1 || status=$?
  awk -v name="$name" '{ printf "%-5s %6.0f s CPU (user %.0f, system %.0f), %5.0f s wall\n", name, $2 + $3, $2, $3, $1 }' \
    "$work/$name.time"
}
phase build make -s test-build
if [ "$status" -ne 0 ]; then
  tail -n 40 "$work/build.log"
  exit "$status"
fi
phase test tools/run-tests.sh build/test
grep -E 'tests passed|tests failed' "$work/test.log" | tail -n 1
# A failed run names its failed tests (ctest's closing list).
[ "$status" -eq 0 ] || sed -n '/The following tests FAILED/,$p' "$work/test.log"
exit "$status"
