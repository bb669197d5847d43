#!/usr/bin/env bash
# Builds the project if needed and runs the demo installation with the stand-in sound
# engine: the station in this terminal when there is one, otherwise the tour, printing
# its HUD pages as terminal text.
#
#   ./demo.sh [-jN] [SCENARIO] [station-sim options]      e.g. ./demo.sh Scenarios/Docked.scn
#
# -jN (or the environment's DEMO_JOBS=N) builds with N jobs; the default is one per core.
set -euo pipefail
cd "$(dirname "$0")"

jobs=${DEMO_JOBS:-$(nproc)}
if [ $# -gt 0 ]; then
  case $1 in
    -j) jobs=${2:-}; shift; [ $# -gt 0 ] && shift ;;
    -j*) jobs=${1#-j}; shift ;;
  esac
fi
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "demo.sh: -j needs a number of build jobs, 1 or more (not \"$jobs\")" >&2
  exit 2
fi

scenario=Scenarios/Crewed.scn
if [ $# -gt 0 ] && [[ $1 != -* ]]; then
  scenario=$1
  shift
fi

# Only what the demo needs is built (the runner, the modules, the demo installation in
# build/demo), not the tests or the benchmarks, so it needs neither of their libraries.
# The build is quiet unless it fails; a build that is up to date takes a moment.
echo "demo.sh: building the runner, the modules and the demo installation in build/ ($jobs jobs) ..." >&2
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! { cmake -S . -B build && cmake --build build -j"$jobs" --target demo_installation; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  echo "demo.sh: the build failed (above)" >&2
  exit 1
fi

rm -f "$log"
trap - EXIT

if [ -t 0 ] && [ -t 1 ]; then
  echo "demo.sh: starting $scenario (Ctrl+Q quits)" >&2
  # On quitting, station-sim prints this script's own command to go on from the saved state.
  STATION_SIM_RESUME=$(printf '%q' "$0") exec ./build/station-sim --root build/demo --plugin Tembrel "$@" "$scenario"
fi
# Without a terminal: the scenario's demo script (the four pages for any other scenario).
case "$(basename "$scenario")" in
  Crewed.scn) script=demo/tour.script ;;
  CargoNearby.scn) script=demo/scripts/cargo-nearby.script ;;
  Crew.scn) script=demo/scripts/crew-outside.script ;;
  Docked.scn) script=demo/scripts/docked.script ;;
  Landed.scn) script=demo/scripts/landed.script ;;
  LowOxygen.scn) script=demo/scripts/low-oxygen.script ;;
  *) script=demo/scripts/pages.script ;;
esac
echo "demo.sh: starting $scenario with $script" >&2
exec ./build/station-sim --root build/demo --plugin Tembrel --script "$script" "$@" "$scenario"
