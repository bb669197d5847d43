#!/usr/bin/env bash
# Runs every fuzz target of a STATION_FUZZ build for a bounded time, several at once,
# each from a working copy of its seed corpus, and prints one line per target:
# executions, corpus size at the end, faults. Exits 1 when any target found a fault;
# the input that broke it is left in DIR/fuzz-artifacts.
#
#   fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET [PARALLEL] [TARGET...]
#
# The working corpora stay in BUILD_DIR/fuzz-work, so a later run goes on from them.
set -uo pipefail

usage() {
  echo "usage: fuzz/run.sh BUILD_DIR SECONDS_PER_TARGET [PARALLEL] [TARGET...]" >&2
  exit 2
}
(($# >= 2)) || usage
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)" || usage
seconds="$2"
parallel="${3:-4}"
shift $(($# >= 3 ? 3 : 2))

targets=("$@")
if ((${#targets[@]} == 0)); then
  for binary in "$build"/fuzz/fuzz_*; do
    [[ -x "$binary" ]] && targets+=("$(basename "$binary" | sed 's/^fuzz_//')")
  done
fi
((${#targets[@]})) || { echo "no fuzz targets in $build/fuzz" >&2; exit 2; }

work="$build/fuzz-work"
artifacts="$build/fuzz-artifacts"
mkdir -p "$work" "$artifacts"
# The targets make their temporary installations here, so that none is left elsewhere
# when a target is stopped.
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR"

run_target() {
  local name="$1"
  local corpus="$work/$name"
  mkdir -p "$corpus"
  [[ -d "$here/corpus/$name" ]] && cp -n "$here/corpus/$name"/* "$corpus"/ 2>/dev/null
  # Paths are absolute: a target works inside its own installation folder.
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -print_final_stats=1 \
    -dict="$here/station.dict" -artifact_prefix="$artifacts/$name-" "$corpus" \
    >"$work/$name.log" 2>&1
  echo $? >"$work/$name.status"
}

running=0
for name in "${targets[@]}"; do
  run_target "$name" &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

failed=0
total=0
printf '%-22s %12s %8s  %s\n' target executions corpus faults
for name in "${targets[@]}"; do
  status="$(cat "$work/$name.status" 2>/dev/null || echo 1)"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -1)"
  size="$(find "$work/$name" -type f | wc -l)"
  faults=none
  if [[ "$status" != 0 ]]; then
    faults="$(grep -m1 -E '^fuzz:|ERROR: |SUMMARY: ' "$work/$name.log" || echo "exit $status")"
    failed=1
  fi
  total=$((total + ${runs:-0}))
  printf '%-22s %12s %8s  %s\n' "$name" "${runs:-0}" "$size" "$faults"
done
printf '%-22s %12s\n' total "$total"
if ((failed)); then
  echo "fuzzing found faults; logs in $work, inputs in $artifacts" >&2
  exit 1
fi
