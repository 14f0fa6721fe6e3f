#!/usr/bin/env bash
# Runs every fuzz harness for a given time under AddressSanitizer and UBSan.
#
#   fuzz/run_fuzzers.sh [seconds per harness, default 60] [harness names...]
#
# Builds the harnesses with clang in build-fuzz/ (QUORVAT_FUZZ=ON), seeds each from the test
# fixtures and its checked-in corpus (fuzz/corpus/<name>), runs it, and merges the inputs that
# reach new code into the checked-in corpus, which the test suite replays with a plain driver.
# An input that breaks a harness is left in build-fuzz/artifacts/<name>/ and named on the way out:
# mend the fault, then copy the input into fuzz/corpus/<name> so that it stays fixed.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"
jobs="${QUORVAT_FUZZ_JOBS:-2}"

all=(model_file numbers tcvn3 drawing_elements detailing_members job_file slab_exchange slab_result settings
     material_library grx_import grdam_import dxf_lines database_export)
names=("${@:-${all[@]}}")
[ "$#" -gt 0 ] || names=("${all[@]}")

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUORVAT_FUZZ=ON -DQUORVAT_BUILD_TESTS=OFF -DQUORVAT_BUILD_BENCHMARKS=OFF -DQUORVAT_ASSERTIONS=ON >/dev/null
cmake --build "$build" -j "$jobs" --target $(printf 'fuzz_%s ' "${names[@]}")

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

broken=0
for name in "${names[@]}"; do
  work="$build/work/$name"
  artifacts="$build/artifacts/$name"
  corpus="$here/corpus/$name"
  mkdir -p "$work" "$artifacts" "$corpus"
  cp -n "$corpus"/* "$work"/ 2>/dev/null || true
  for seed in $(seeds "$name" 2>/dev/null); do cp -n "$seed" "$work"/ 2>/dev/null || true; done
  echo "== $name: $seconds s"
  if ! "$build/fuzz/fuzz_$name" "$work" -max_total_time="$seconds" -max_len="$(max_len "$name")" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/" -print_final_stats=1 2>"$build/$name.log"; then
    broken=1
    echo "   broken: see $build/$name.log and $artifacts/"
  fi
  # Only what reaches new code joins the checked-in corpus.
  "$build/fuzz/fuzz_$name" -merge=1 "$corpus" "$work" >/dev/null 2>&1 || true
  echo "   corpus: $(ls "$corpus" | wc -l) cases"
done
exit "$broken"
