#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer (ASan + UBSan) in their own build
# folder and fuzzes each one for a bounded time, starting from its seed corpus.
#
#   scripts/fuzz.sh [--seconds N] [--jobs J] [--build DIR] [--merge] [TARGET...]
#
#   --seconds N  fuzzing time per target (default 30); each of the J jobs runs that long
#   --jobs J     parallel fuzzing processes per target (default 1)
#   --build DIR  build folder (default build-fuzz)
#   --merge      add the new inputs that widen coverage to the seed corpus in the repository
#   --no-build   use the targets already built (parallel runs of this script share one build)
#   TARGET       names such as SaveRecord (default: every <Name>Fuzz.cpp)
#   MS_BUILD_JOBS (environment) caps the parallel compile jobs (default: the number of cores);
#   MS_FUZZ_OPT the optimisation flag of the build (default -O1)
#
# A crash, leak, timeout or out-of-memory input is copied into tests/fuzz/corpus/<Name>/ (so the
# replay tests of the normal builds keep it once the fault is mended) and the script exits 1.
# Prints, per target, the executions per second and the corpus size.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=30
jobs=1
build="$here/build-fuzz"
merge=0
build_first=1
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --merge) merge=1; shift ;;
    --no-build) build_first=0; shift ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is missing; run scripts/setup.sh" >&2
  exit 2
fi
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$here"/tests/fuzz/*Fuzz.cpp; do
    n="$(basename "$f" .cpp)"
    targets+=("${n%Fuzz}")
  done
fi

# -O1 with line tables only by default: a quicker build that still symbolises; CI's short run
# compiles at -O0 (MS_FUZZ_OPT), the cheapest build on its two cores.
if [ "$build_first" -eq 1 ]; then
mkdir -p "$build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="${MS_FUZZ_OPT:--O1} -gline-tables-only" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DMS_FUZZ=ON -DMS_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 \
  || { cat "$build/configure.log"; exit 1; }
build_targets=()
for t in "${targets[@]}"; do build_targets+=(--target "${t}Fuzz"); done
cmake --build "$build" -j "${MS_BUILD_JOBS:-$(nproc)}" "${build_targets[@]}"
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for t in "${targets[@]}"; do
  exe="$build/tests/fuzz/${t}Fuzz"
  seed="$here/tests/fuzz/corpus/$t"
  run="$build/fuzz-run/$t"
  work="$run/corpus"
  artifacts="$run/artifacts/"
  mkdir -p "$work" "$artifacts" "$seed"
  rm -f "$artifacts"* "$run"/fuzz-*.log
  args=(-max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1
        -artifact_prefix="$artifacts" "$work" "$seed")
  if [ "$jobs" -gt 1 ]; then args=(-jobs="$jobs" -workers="$jobs" "${args[@]}"); fi
  echo "== fuzzing $t for ${seconds}s ($jobs job(s))"
  rc=0
  (cd "$run" && "$exe" "${args[@]}" >"$run/fuzz.log" 2>&1) || rc=$?
  logs=("$run/fuzz.log")
  if compgen -G "$run/fuzz-*.log" >/dev/null; then logs+=("$run"/fuzz-*.log); fi
  execs=$(grep -h 'stat::number_of_executed_units' "${logs[@]}" | awk '{s+=$2} END {print s+0}')
  rate=$(grep -h 'stat::average_exec_per_sec' "${logs[@]}" | awk '{s+=$2} END {print s+0}')
  size=$(find "$work" "$seed" -type f | wc -l)
  echo "$t: $execs executions, $rate exec/s (all jobs), corpus $size inputs"
  found=$(find "$artifacts" -type f | wc -l)
  if [ "$rc" -ne 0 ] || [ "$found" -gt 0 ]; then
    echo "$t: FINDING (exit $rc); log: $run/fuzz.log" >&2
    tail -n 40 "${logs[@]}" >&2 || true
    for a in "$artifacts"*; do
      [ -f "$a" ] || continue
      cp "$a" "$seed/"
      echo "$t: kept $(basename "$a") in tests/fuzz/corpus/$t/" >&2
    done
    status=1
  elif [ "$merge" -eq 1 ]; then
    before=$(find "$seed" -type f | wc -l)
    (cd "$run" && "$exe" -merge=1 "$seed" "$work" >"$run/merge.log" 2>&1)
    echo "$t: seed corpus $before -> $(find "$seed" -type f | wc -l) inputs"
  fi
done
exit $status
