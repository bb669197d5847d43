#!/usr/bin/env bash
# Proof campaigns: each runs one fuzz target from an empty corpus on one core until it
# finds its fault or ten minutes pass, passing over the faults that other campaigns
# look for (STATION_FUZZ_IGNORE), and prints one line per campaign: the target, the
# time and executions to the find, and the fault's message. The inputs found are left
# in BUILD_DIR/fuzz-prove/CAMPAIGN/.
#
#   fuzz/prove.sh BUILD_DIR [SECONDS] [PARALLEL] [CAMPAIGN...]
#
# A campaign is named for the fault it must find (see the table below). PROVE_SEED gives
# libFuzzer's seed (by default its own), PROVE_OUT the folder of the results;
# PROVE_FROM_CORPUS=1 starts every campaign from the target's seed corpus instead.
set -uo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
(($# >= 1)) || { echo "usage: fuzz/prove.sh BUILD_DIR [SECONDS] [PARALLEL] [CAMPAIGN...]" >&2; exit 2; }
build="$(cd "$1" && pwd)" || exit 2
seconds="${2:-600}"
parallel="${3:-6}"
shift $(($# >= 3 ? 3 : $#))

# What each fault's message holds, so that the other campaigns can pass over it.
bare='without a number'
denormal='does not follow from|not finite'
transfers='member "'
dotted='cargo without a name|ZOLB @@|cargo became'
# Found on the way: a transfer vessel without its record brings in a member named for
# its destination.
invented='made out of nothing'

# The census of mass and the checks of the crowded, fast and malformed worlds, each
# fault by its message: a refill that makes fuel from nothing, the wrong namesake sent
# out, a transfer nobody got the chance to take, a cargo whose mesh ends the simulator,
# a flag that is no number, a typed text that switches consumption off, a function code
# that a reload changes, a save that gives a used cargo vessel its mass back; and crew
# lost (a second transfer over a waiting one, a station deleted in the frame).
refill='a refill added'
namesake='was selected'
warp='never took him'
ended='the simulator ended'
flag='made unusable by a flag'
typed='changed a consumption setting'
reloaded='changed in a reload'
regained='a save loaded back holds'
lost='member "'
# Found on the way: a landed vessel saved as orbiting, or at another height, after a reload.
landed='STATUS Landed|"  ALT '
mass35="$refill|$namesake|$warp|$ended|$flag|$typed|$reloaded|$regained|$landed"
others() { # the messages of the campaigns of this round but the one named
  local all="$mass35|$lost" out="" m
  IFS='|' read -ra parts <<<"$all"
  for m in "${parts[@]}"; do
    [[ "$1" == *"$m"* ]] || out+="${out:+|}$m"
  done
  echo "$out"
}

# campaign  target  ignored
declare -A target ignore
target[world-bare]=world;            ignore[world-bare]="$denormal|$transfers|$dotted"
target[world-denormal]=world;        ignore[world-denormal]="$bare|$transfers|$dotted"
target[world-transfers]=world;       ignore[world-transfers]="$bare|$denormal|$dotted|$invented"
target[world-dotted]=world;          ignore[world-dotted]="$bare|$denormal|$transfers"
target[key-transfers]=key_events;    ignore[key-transfers]=""
target[registry-bare]=registry_line; ignore[registry-bare]="$denormal"
target[registry-denormal]=registry_line; ignore[registry-denormal]="$bare"
target[cargo-line-dotted]=cargo_line;    ignore[cargo-line-dotted]=""
target[scenario-denormal]=scenario_block; ignore[scenario-denormal]="$dotted"
target[scenario-dotted]=scenario_block;   ignore[scenario-dotted]="$denormal"

for fault in refill namesake warp ended flag typed reloaded regained lost; do
  target[world-$fault]=world
  ignore[world-$fault]="$(others "${!fault}")|$bare|$denormal|$dotted"
done

campaigns=("$@")
if ((${#campaigns[@]} == 0)); then
  campaigns=(world-bare world-denormal world-transfers world-dotted key-transfers
             registry-bare registry-denormal cargo-line-dotted scenario-denormal scenario-dotted)
fi

out="${PROVE_OUT:-$build/fuzz-prove}"
mkdir -p "$out"

run_campaign() {
  local name="$1" dir="$out/$1"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/tmp"
  # PROVE_FROM_CORPUS=1 starts from the checked-in seeds, as CI does.
  if [[ -n "${PROVE_FROM_CORPUS:-}" && -d "$here/corpus/${target[$name]}" ]]; then
    cp "$here/corpus/${target[$name]}"/* "$dir/corpus"/
  fi
  local start end
  start="$(date +%s.%N)"
  TMPDIR="$dir/tmp" STATION_FUZZ_IGNORE="${ignore[$name]}" \
    "$build/fuzz/fuzz_${target[$name]}" -seed="${PROVE_SEED:-0}" -max_total_time="$seconds" -timeout=20 \
    -print_final_stats=1 -dict="$here/station.dict" -artifact_prefix="$dir/" "$dir/corpus" \
    >"$dir/log" 2>&1
  echo $? >"$dir/status"
  end="$(date +%s.%N)"
  echo "$start $end" >"$dir/time"
}

running=0
for name in "${campaigns[@]}"; do
  [[ -n "${target[$name]:-}" ]] || { echo "no campaign $name" >&2; exit 2; }
  run_campaign "$name" &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n
    running=$((running - 1))
  fi
done
wait

printf '%-20s %-16s %9s %11s  %s\n' campaign target seconds executions found
for name in "${campaigns[@]}"; do
  dir="$out/$name"
  read -r start end <"$dir/time"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)"
  found="$(grep -m1 '^fuzz:' "$dir/log" | cut -c1-110)"
  [[ -n "$found" ]] || found="$(grep -m1 -E 'ERROR: |SUMMARY: ' "$dir/log" || echo 'nothing')"
  printf '%-20s %-16s %9.1f %11s  %s\n' "$name" "${target[$name]}" \
    "$(echo "$end - $start" | bc)" "${runs:-?}" "$found"
done
