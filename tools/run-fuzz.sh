#!/usr/bin/env bash
# Runs every fuzz target of a `make fuzz` build for the given number of seconds, each on a
# working corpus of its own in the build folder, seeded from its committed corpus (and the
# project texts of tests/data). Prints each target's runs and time; a target that found a
# fault leaves its input under <build>/artifacts/<target>/ and makes the script fail.
set -uo pipefail
build=$1
seconds=$2
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen

# Every target the build defines (tests/fuzz/CMakeLists.txt writes their names).
list=$build/tests/fuzz/fuzz-targets.txt
if [ ! -s "$list" ]; then
  echo "no fuzz targets listed in $list" >&2
  exit 1
fi
mapfile -t targets <"$list"
summary=()
failed=0
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  seeds=(tests/fuzz/corpus/"$target")
  case $target in
    project_file) seeds+=(tests/data/projectfile) ;;
    project_text) seeds+=(tests/data/textarchive tests/data/projectfile) ;;
  esac
  log=$build/fuzz-$target.log
  echo "== $target: ${seconds}s"
  "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus" "${seeds[@]}" >"$log" 2>&1
  status=$?
  runs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' | tail -n 1)
  time=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE 'in [0-9]+' | grep -oE '[0-9]+' | tail -n 1)
  if [ "$status" -ne 0 ] || grep -qE 'ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:' "$log"; then
    failed=1
    summary+=("$target: FAULT after ${runs:-?} runs, see $log and $artifacts/")
    tail -n 40 "$log"
  else
    summary+=("$target: ${runs:-?} runs in ${time:-?} s, no sanitizer report")
  fi
done
echo
printf '%s\n' "${summary[@]}"
exit "$failed"
