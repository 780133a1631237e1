#!/usr/bin/env bash
# Sets up, builds and runs every test: the normal (debug) build, then the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
for preset in debug asan; do
  echo "== ${preset} build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== ${preset} tests"
  ctest --preset "$preset" -j "$jobs"
done
