#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour sanitizers) and runs
# each for SECONDS seconds, one after the other, starting from its committed seed corpus.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]      default: 20 seconds, every target
#
# Environment: BUILD_DIR (default build-fuzz), FUZZ_JOBS (targets run at once, default 1),
# FUZZ_WORK (folder for the growing corpora, crash files and logs; default BUILD_DIR/fuzz-work).
# The committed seeds under fuzz/corpus/ are only read. Exits non-zero when a target finds a
# crash, a failed check or a sanitizer report; the input that did it is kept in FUZZ_WORK.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
shift || true
build="${BUILD_DIR:-build-fuzz}"
work="${FUZZ_WORK:-$build/fuzz-work}"
jobs="${FUZZ_JOBS:-1}"
all_targets=(fuzz_settings fuzz_fields fuzz_box_number fuzz_csv)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

# With libFuzzer and the sanitizer runtimes for clang 14.
bash scripts/install-deps.sh clang-14 libclang-rt-14-dev

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DQUIZKIT_FUZZ=ON -DQUIZKIT_GUI=OFF -DQUIZKIT_TESTS=OFF -DQUIZKIT_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_targets -j "$(nproc)"

export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

run_one() {
  local t="$1"
  local dir="$work/$t"
  mkdir -p "$dir/corpus" "$dir/artifacts"
  # -rss_limit_mb bounds memory; -timeout catches a hang in a single input.
  if "$build/fuzz/$t" "$dir/corpus" "fuzz/corpus/$t" -max_total_time="$seconds" \
      -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$dir/artifacts/" >"$dir/log" 2>&1; then
    local runs
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$dir/log" | grep -o '[0-9]*$' || true)
    echo "$t: ok, ${runs:-?} executions in ${seconds} s"
  else
    echo "$t: FAILED (log: $dir/log)"
    grep -m 20 -E 'ERROR|check failed|runtime error|SUMMARY|Test unit written' "$dir/log" || tail -n 20 "$dir/log"
    return 1
  fi
}

status=0
running=0
pids=()
for t in "${targets[@]}"; do
  run_one "$t" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit "$status"
