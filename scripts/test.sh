#!/usr/bin/env bash
# Sets up, checks the tree (no paths that differ only in case, formatting: scripts/check-tree.sh),
# builds and runs every test: the normal (debug) build, then the sanitizer build,
# the thread-sanitizer build of the ad network that raises its events on a thread of its own
# (its preset builds and runs only those tests), then the package check on the release build
# players get (scripts/package-test.sh builds only the game and its assets; GCC's -O3 warnings
# show there first) and a short run of each fuzz target
# (scripts/fuzz.sh, which builds only those).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
echo "== the source tree"
bash scripts/check-tree.sh
jobs=$(nproc)
for preset in debug asan tsan; do
  echo "== ${preset} build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== ${preset} tests"
  ctest --preset "$preset" -j "$jobs"
done
echo "== the Debian package of the release build, installed into a scratch root and started"
cmake --preset release >/dev/null
bash scripts/package-test.sh build/release
echo "== fuzz targets, a short run each"
bash scripts/fuzz.sh 20
