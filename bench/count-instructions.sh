#!/usr/bin/env bash
# Instruction counts per operation of the counted cases (the steady step and the HUD
# pages, each with its floor) under callgrind, which repeats exactly where times do not.
# Writes "NAME<TAB>instructions" lines to OUTPUT (default BUILD/bench-instructions.tsv)
# and shows them; station-bench --instructions-file=OUTPUT puts them into its table.
#
#   bench/count-instructions.sh [BUILD [OUTPUT]]
set -euo pipefail
build=${1:-build}
out=${2:-$build/bench-instructions.tsv}
iterations=1000

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
if ! valgrind --tool=callgrind --callgrind-out-file="$dir/callgrind.out" \
    "$build/station-bench" --instructions --iterations=$iterations >"$dir/run.log" 2>&1; then
  cat "$dir/run.log" >&2
  exit 1
fi

# Each client request dumps one file, described "NAME xCOUNT"; its summary is the total.
: >"$out"
for f in "$dir"/callgrind.out.*; do
  desc=$(sed -n 's/^desc: Trigger: Client Request: //p' "$f")
  total=$(sed -n 's/^summary: //p' "$f")
  [[ -n $desc && -n $total ]] || continue
  awk -v name="${desc% x*}" -v n="${desc##* x}" -v total="$total" \
    'BEGIN { printf "%s\t%.0f\n", name, total / n }' >>"$out"
done
sort -o "$out" "$out"
cat "$out"
