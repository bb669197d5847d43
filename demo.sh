#!/usr/bin/env bash
# Builds the project if needed and runs the station of the demo installation.
set -euo pipefail
cd "$(dirname "$0")"
cmake -S . -B build >/dev/null && cmake --build build -j"$(nproc)" >/dev/null
exec ./build/station-sim --root build/demo Scenarios/Crewed.scn "$@"
