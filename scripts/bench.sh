#!/usr/bin/env bash
# Performance figures and their budgets. Installs what is missing, builds the benchmarks in
# Release, runs them, and prints every budgeted figure with its budget and PASS or FAIL; the
# exit status is 1 when a figure misses its budget. Method and figures: docs/performance.md.
#
#   scripts/bench.sh               build, measure, check
#   scripts/bench.sh --callgrind   also count instructions with valgrind (repeatable figures)
#   scripts/bench.sh --quick       fewer repetitions: a first look, not figures to keep
#
# BENCH_BUILD names the build folder (default: build-bench), BENCH_JOBS the build jobs
# (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BENCH_BUILD:-$root/build-bench}
jobs=${BENCH_JOBS:-$(nproc)}
callgrind=0
reps=5      # repetitions of each Google benchmark; the median counts
rounds=30   # hyperfine rounds of the start-up; the median of the per-round ratios counts
runs=3      # runs of each command per round: floor and programs take turns in short rounds
rss_runs=9  # runs for the peak memory; the median counts
for arg in "$@"; do
  case $arg in
    --callgrind) callgrind=1 ;;
    --quick) reps=2 rounds=8 rss_runs=3 ;;
    -h | --help)
      sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "bench.sh: unknown option $arg (see --help)" >&2
      exit 2
      ;;
  esac
done

# --- what the benchmarks need -------------------------------------------------------------
bash scripts/install-deps.sh libbenchmark-dev hyperfine valgrind time

# --- build ----------------------------------------------------------------------------------
# Release, but -O2: at -O3 GCC 12 reports false -Wrestrict warnings inside std::string
# (GCC bug 105651), which the warnings-as-errors build stops on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DQUIZKIT_BENCHMARKS=ON -DQUIZKIT_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs" --target bench_records bench_settings bench_programs \
  bench_quiztool bench_seed bench_first_judgement quiztool torema_startup sorena_startup \
  nobuta_startup startup_floor

bin=$build/bench
quiztool=$build/tools/quiztool
out=$build/bench-results
rm -rf "$out"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen
# As root, the measurements run at a higher priority, so that other jobs on a shared machine
# disturb them less; the floor and the programs are measured alike either way.
hi=()
if [ "$(id -u)" -eq 0 ]; then
  hi=(nice -n -10)
fi

echo
echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')," \
  "$(awk '/MemTotal/ {printf "%.1f GiB", $2 / 1048576}' /proc/meminfo) memory," \
  "load average $(cut -d' ' -f1-3 /proc/loadavg)"

# --- figures and budgets --------------------------------------------------------------------
checked=0
failed=0
# check NAME VALUE UNIT LIMIT OP: OP is "<" (under the limit) or "<=" (within it).
check() {
  local name=$1 value=$2 unit=$3 limit=$4 op=$5 verdict
  checked=$((checked + 1))
  if awk -v v="$value" -v l="$limit" -v op="$op" \
    'BEGIN { ok = (v ~ /^[0-9.]+$/) && (op == "<" ? v + 0 < l + 0 : v + 0 <= l + 0); exit !ok }'; then
    verdict=PASS
  else
    verdict=FAIL
    failed=$((failed + 1))
  fi
  printf '%-40s %10s %-3s  budget %s %s %s  %s\n' "$name" "$value" "$unit" "$op" "$limit" "$unit" \
    "$verdict"
}
info() {
  printf '%-40s %10s %s\n' "$1" "$2" "$3"
}
median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "missing"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The median wall time of a Google benchmark in ms or us; "error" when it failed.
gtime() { # CSV NAME UNIT
  awk -F, -v want="\"$2_median\"" -v unit="$3" '
    $1 == want {
      found = 1
      if ($9 == "true") { print "error"; exit }
      f = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "ms" ? 1 : 1000
      t = $3 * f * (unit == "us" ? 1000 : 1)
      printf "%.3f\n", t
    }
    END { if (!found) print "missing" }' "$1"
}

gbench() { # PROGRAM [ARGS...]
  local program=$1
  shift
  echo
  "${hi[@]}" "$bin/$program" --benchmark_repetitions="$reps" --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$program.csv" --benchmark_out_format=csv "$@" |
    grep -E '^(-|Benchmark|.*_median)'
}

echo
echo "== Google benchmarks (median of $reps repetitions; all figures are in $out)"
gbench bench_records --benchmark_min_time=0.1
gbench bench_settings --benchmark_min_time=0.1
gbench bench_programs
gbench bench_quiztool

echo
echo "== Start-up to the painted title window (QT_QPA_PLATFORM=offscreen, hyperfine:" \
  "$rounds rounds of $runs runs of each)"
for p in torema sorena nobuta; do
  (cd "$work" && QUIZKIT_STARTUP_REPORT=1 "$bin/${p}_startup" 2>&1 | grep '^painted' | sed "s/^/$p: /")
done
# Short rounds, so that the floor and the programs share the machine's moods.
for r in $(seq "$rounds"); do
  (cd "$work" && "${hi[@]}" hyperfine -N --warmup 1 --runs "$runs" --export-csv "$out/startup-$r.csv" \
    -n floor "$bin/startup_floor" -n torema "$bin/torema_startup" \
    -n sorena "$bin/sorena_startup" -n nobuta "$bin/nobuta_startup" >/dev/null 2>>"$out/hyperfine.log")
done
# COMMAND -> "median-ms ratio cpu-ratio min-ms": the median over the rounds of the command's
# median time, of its ratio to the floor's median in the same round and of the same ratio in
# CPU time (user + system); and its shortest run.
startup() {
  local rounds_csv=("$out"/startup-*.csv)
  local ms ratio cpu fastest
  ms=$(awk -F, -v c="$1" '$1 == c { print $4 * 1000 }' "${rounds_csv[@]}" | median)
  ratio=$(for f in "${rounds_csv[@]}"; do
    awk -F, -v c="$1" '$1 == "floor" { fl = $4 } $1 == c { p = $4 } END { print p / fl }' "$f"
  done | median)
  cpu=$(for f in "${rounds_csv[@]}"; do
    awk -F, -v c="$1" '$1 == "floor" { fl = $5 + $6 } $1 == c { p = $5 + $6 } END { print p / fl }' "$f"
  done | median)
  fastest=$(awk -F, -v c="$1" '$1 == c { print $7 * 1000 }' "${rounds_csv[@]}" | sort -g | head -1)
  echo "$ms $ratio $cpu $fastest"
}
read -r floor_ms _ _ floor_min < <(startup floor)
info "start-up floor (bare window, one label)" "$(printf '%.1f' "$floor_ms")" \
  "ms (shortest run $(printf '%.1f' "$floor_min") ms)"
for p in torema sorena nobuta; do
  read -r ms ratio cpu fastest < <(startup "$p")
  info "start-up $p" "$(printf '%.1f' "$ms")" \
    "ms (shortest run $(printf '%.1f' "$fastest") ms; CPU time $(printf '%.2f' "$cpu")x the floor)"
  check "start-up $p / floor" "$(printf '%.2f' "$ratio")" "x" 1.3 "<="
done

echo
echo "== Peak resident memory at the painted title window (/usr/bin/time -v), median of $rss_runs runs"
# Side by side: each round measures the floor and the three programs one after the other.
rss_of() { # BINARY -> KiB
  (cd "$work" && "${hi[@]}" /usr/bin/time -v -o "$work/time.txt" "$1" >/dev/null 2>&1)
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt"
}
for _ in $(seq "$rss_runs"); do
  for p in floor torema sorena nobuta; do
    binary="$bin/${p}_startup"
    [ "$p" = floor ] && binary="$bin/startup_floor"
    rss_of "$binary" >>"$out/rss-$p.txt"
  done
done
floor_kib=$(median <"$out/rss-floor.txt")
info "peak memory floor" "$floor_kib" KiB
for p in torema sorena nobuta; do
  kib=$(median <"$out/rss-$p.txt")
  info "peak memory $p" "$kib" KiB
  check "peak memory $p / floor" "$(awk -v a="$kib" -v b="$floor_kib" 'BEGIN { printf "%.2f", a / b }')" \
    "x" 1.1 "<="
done

echo
echo "== torema's first gentle judgement (each run in a fresh process; median of 15 runs)"
"${hi[@]}" "$bin/bench_first_judgement" 15 | tee "$out/first-judgement.txt"
check "first gentle judgement, made ready ahead" \
  "$(sed -n 's/^first gentle judgement, made ready ahead: \([0-9.]*\) ms$/\1/p' \
    "$out/first-judgement.txt")" ms 10 "<"

echo
echo "== Budgets of the headless programs and quiztool (median wall time)"
for p in torema sorena nobuta; do
  check "$p: run of 1000 questions" "$(gtime "$out/bench_programs.csv" "Program/$p/Run1000" ms)" ms 10 "<"
done
for p in torema sorena nobuta; do
  check "$p: one editor step (next question)" "$(gtime "$out/bench_programs.csv" "Program/$p/EditorStep" us)" us 1000 "<"
done
for p in torema sorena nobuta; do
  for where in Memory Disk; do
    for what in Export Import; do
      check "quiztool $p $what 1000 ($where)" \
        "$(gtime "$out/bench_quiztool.csv" "Quiztool/$p/$where/${what}1000" ms)" ms 100 "<"
    done
  done
done

# The quiztool executable itself on the disk, process start and exit included.
"$bin/bench_seed" "$work"
for p in torema sorena nobuta; do
  "$quiztool" --dir "$work" export "$p" >"$work/$p.csv"
done
(cd "$work" && "${hi[@]}" hyperfine -N --warmup 3 --runs 20 --export-csv "$out/quiztool-process.csv" \
  -n "torema export" "$quiztool --dir $work export torema" \
  -n "torema import" "$quiztool --dir $work import torema $work/torema.csv" \
  -n "sorena export" "$quiztool --dir $work export sorena" \
  -n "sorena import" "$quiztool --dir $work import sorena $work/sorena.csv" \
  -n "nobuta export" "$quiztool --dir $work export nobuta" \
  -n "nobuta import" "$quiztool --dir $work import nobuta $work/nobuta.csv" \
  >/dev/null 2>>"$out/hyperfine.log")
for p in torema sorena nobuta; do
  for what in export import; do
    check "quiztool $p $what 1000 (process)" \
      "$(awk -F, -v c="$p $what" '$1 == c { printf "%.3f", $4 * 1000 }' "$out/quiztool-process.csv")" \
      ms 100 "<"
  done
done

# --- instruction counts ---------------------------------------------------------------------
if [ "$callgrind" = 1 ]; then
  echo
  echo "== Instructions (valgrind --tool=callgrind; the same on every run)"
  instructions() { # OUTPUT-NAME COMMAND...
    local name=$1
    shift
    (cd "$work" && valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.$name" "$@" 2>&1 |
      grep -o 'Collected : [0-9]*' | awk '{ print $3 }')
  }
  floor_ir=$(instructions startup.floor "$bin/startup_floor")
  info "start-up floor" "$floor_ir" instructions
  for p in torema sorena nobuta; do
    ir=$(instructions "startup.$p" "$bin/${p}_startup")
    info "start-up $p" "$ir" "instructions ($(awk -v a="$ir" -v b="$floor_ir" 'BEGIN { printf "%.2f", a / b }')x the floor)"
  done
  # Per iteration: a fixed number of iterations, counting only inside the code under test.
  per_iteration() { # LABEL ITERATIONS PROGRAM FILTER TOGGLE
    local ir
    ir=$(cd "$work" && QUIZKIT_BENCH_ITERATIONS=$2 valgrind --tool=callgrind \
      --callgrind-out-file="$out/callgrind.$(echo "$1" | tr -cs 'A-Za-z0-9\n' '-')" --toggle-collect="$5" \
      "$bin/$3" --benchmark_filter="$4" 2>&1 | grep -o 'Collected : [0-9]*' | awk '{ print $3 }')
    info "$1" "$((ir / $2))" instructions
  }
  for p in torema sorena nobuta; do
    per_iteration "$p: run of 1000 questions" 3 bench_programs "$p/Run1000" 'quiz::PlayerWindow::on*'
    per_iteration "$p: one editor step" 3000 bench_programs "$p/EditorStep/" \
      'quiz::QuestionEditor::onClick*'
    per_iteration "$p: quiztool export 1000" 3 bench_quiztool "$p/Memory/Export" 'quiztool::run*'
    per_iteration "$p: quiztool import 1000" 3 bench_quiztool "$p/Memory/Import" 'quiztool::run*'
  done
  echo "callgrind files: $out/callgrind.* (callgrind_annotate --inclusive=yes FILE)"
fi

echo
if [ "$failed" -gt 0 ]; then
  echo "$failed of $checked figures miss their budget"
  exit 1
fi
echo "all $checked figures within budget"
