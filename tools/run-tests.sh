#!/usr/bin/env bash
# Runs CTest in the given build folder and closes the output with its summary line.
# JOBS sets how many test processes run at once (default: one per core).
set -uo pipefail
build=$1
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
log=$build/ctest.log
ctest --test-dir "$build" --output-on-failure -j "${JOBS:-$(nproc)}" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
echo
grep -E 'tests passed|tests failed' "$log" | tail -n 1
exit "$status"
