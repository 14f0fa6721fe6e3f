#!/usr/bin/env bash
# Runs the fuzz harnesses for a given time under AddressSanitizer and UBSan, with assertions on.
#
#   fuzz/run_fuzzers.sh [seconds per harness, default 60] [harness names...]
#
# Environment:
#   QUORVAT_FUZZ_PARALLEL  harnesses run at once (default 3; the machine is shared)
#   QUORVAT_FUZZ_JOBS      build jobs (default 3)
#   QUORVAT_FUZZ_WORK      where the runs keep their corpora, findings and logs
#                          (default: a fresh folder under /tmp, never inside the repository)
#
# Builds the harnesses with clang in build-fuzz/ (QUORVAT_FUZZ=ON). Each harness starts from its
# checked-in corpus (fuzz/corpus/<name>) and the test fixtures it reads, which it only reads; what
# it finds goes to a fresh working corpus in the work folder. After the run the inputs that reach
# code the checked-in corpus does not are put in <work>/<name>/candidates/: pick a few small ones
# for fuzz/corpus/<name> by hand rather than adding them all.
# An input that breaks a harness is left in <work>/<name>/artifacts/ and named in the summary: mend
# the fault, then copy the (minimised) input into fuzz/corpus/<name> so that the test suite's
# replay keeps it fixed. The script exits non-zero when any harness broke.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"
jobs="${QUORVAT_FUZZ_JOBS:-3}"
parallel="${QUORVAT_FUZZ_PARALLEL:-3}"
work="${QUORVAT_FUZZ_WORK:-$(mktemp -d /tmp/quorvat-fuzz.XXXXXX)}"
mkdir -p "$work"

all=(model_file numbers tcvn3 drawing_elements detailing_members job_file slab_exchange slab_result settings
     material_library grx_import grdam_import dxf_lines database_export)
names=("$@")
[ "$#" -gt 0 ] || names=("${all[@]}")

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVAT_FUZZ=ON -DQUORVAT_BUILD_TESTS=OFF -DQUORVAT_BUILD_BENCHMARKS=OFF \
  -DQUORVAT_ASSERTIONS=ON >/dev/null
nice -n 10 cmake --build "$build" -j "$jobs" --target $(printf 'fuzz_%s ' "${names[@]}")

# The fixtures a harness starts from, beside its own corpus.
seeds() {
  case "$1" in
    model_file) ls "$root"/tests/modelfile/fixtures/models/* "$root"/tests/modelfile/fixtures/props/* ;;
    slab_result) ls "$root"/tests/modelfile/fixtures/sidefiles/*.ts ;;
    job_file) ls "$root"/tests/drawgen/fixtures/*.dlt ;;
    grx_import) ls "$root"/tests/modelfile/fixtures/grx/* ;;
    grdam_import) ls "$root"/tests/modelfile/fixtures/grdam/* ;;
    dxf_lines) ls "$root"/tests/modelfile/fixtures/dxf/* ;;
    database_export) ls "$root"/tests/modelfile/fixtures/models/* ;;
  esac
}

# The longest input a harness is given: enough for the files it reads to reach their decoders (a
# .dam record alone is 140,936 bytes; two records and a cut third fit).
max_len() {
  case "$1" in
    detailing_members) echo 300000 ;;
    *) echo 8192 ;;
  esac
}

run_one() {
  local name="$1" dir="$work/$1"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/fixtures" "$dir/artifacts" "$dir/candidates"
  for seed in $(seeds "$name" 2>/dev/null); do cp "$seed" "$dir/fixtures"/; done
  local status=0
  nice -n 10 "$build/fuzz/fuzz_$name" "$dir/corpus" "$here/corpus/$name" "$dir/fixtures" \
    -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/artifacts/" -print_final_stats=1 >"$dir/run.log" 2>&1 || status=$?
  echo "$status" >"$dir/status"
  # The fuzzer's timeout is wall-clock time: on a busy shared machine a stalled process can pass it
  # without any slow code. Each timeout input is run again alone, and its time is kept beside it.
  for input in "$dir"/artifacts/timeout-* "$dir"/artifacts/slow-unit-*; do
    [ -e "$input" ] || continue
    "$build/fuzz/fuzz_$name" -runs=3 -timeout=60 "$input" 2>&1 | grep -o 'in [0-9]* ms' | tr '\n' ' ' \
      >"$input.rerun" || true
  done
  # What reaches code the checked-in corpus does not, offered for review.
  mkdir -p "$dir/merged"
  cp "$here/corpus/$name"/* "$dir/merged"/ 2>/dev/null || true
  ls "$dir/merged" | sort >"$dir/merged.before"
  nice -n 10 "$build/fuzz/fuzz_$name" -merge=1 -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
    "$dir/merged" "$dir/corpus" >"$dir/merge.log" 2>&1 || true
  for f in $(ls "$dir/merged" | sort | comm -13 "$dir/merged.before" -); do mv "$dir/merged/$f" "$dir/candidates"/; done
  rm -rf "$dir/merged" "$dir/merged.before"
}

summary() {
  local name="$1" dir="$work/$1" log="$work/$1/run.log"
  local execs cov ft corp findings
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
  ft="$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)"
  corp="$(grep -o 'corp: [0-9]*/[0-9]*[a-zA-Z]*' "$log" | tail -1 | cut -d' ' -f2)"
  findings="$(cd "$dir/artifacts" && for f in *; do
    [ -e "$f" ] || continue
    case "$f" in *.rerun) ;; *) printf '%s%s ' "$f" "$([ -f "$f.rerun" ] && echo " (alone: $(cat "$f.rerun"))")" ;; esac
  done)"
  [ "$(cat "$dir/status")" = 0 ] || findings="exit $(cat "$dir/status"): ${findings:-see $log}"
  grep -q 'ERROR: \(AddressSanitizer\|UndefinedBehaviorSanitizer\|LeakSanitizer\)\|runtime error:' "$log" \
    && findings="$findings sanitizer report in $log"
  printf '%-18s %6ss %12s execs  cov %-6s ft %-7s corpus %-10s candidates %-4s %s\n' "$name" "$seconds" \
    "${execs:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$(ls "$dir/candidates" | wc -l)" "${findings:-none}"
}

echo "work folder: $work"
running=0
for name in "${names[@]}"; do
  if [ "$running" -ge "$parallel" ]; then wait -n || true; running=$((running - 1)); fi
  echo "== $name: $seconds s"
  run_one "$name" &
  running=$((running + 1))
done
wait || true

broken=0
for name in "${names[@]}"; do
  summary "$name" | tee -a "$work/summary.txt"
  [ "$(cat "$work/$name/status")" = 0 ] && [ -z "$(ls "$work/$name/artifacts")" ] || broken=1
done
exit "$broken"
