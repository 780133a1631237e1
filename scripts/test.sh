#!/usr/bin/env bash
# Sets up, checks the tree (no paths that differ only in case, formatting: scripts/check-tree.sh),
# builds and runs every test: the normal (debug, GCC) build, then the sanitizer build (clang,
# so CI builds and tests the tree with both compilers), the thread-sanitizer build of the tests
# whose code runs on threads of its own (network A's worker, the audio device's event watch)
# and of the game's screens that watch network A's ads (its preset builds test_adsdk,
# test_ads, test_audio and test_screens, and leaves out the tests that only compare
# pictures, which are slow under it and cross threads only as the others do), then the README's
# first command on a fresh clone (scripts/first-run-test.sh:
# play.sh's release build, started headless, with no warning and no missing asset), the
# Debian packages made from that same release build, checked by lintian, appstreamcli and
# desktop-file-validate, installed and started (scripts/package-test.sh), the web build
# played in Debian's Chromium as a phone (scripts/web-test.sh; its wasm libraries are built
# once into a cache outside the clone) and a short run of each fuzz target (scripts/fuzz.sh,
# which builds only those). The CI presets turn every
# warning into an error.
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
echo "== a newcomer's first command: play.sh on a fresh clone, started headless"
bash scripts/first-run-test.sh build/first-run
echo "== the Debian packages of that release build: lintian, installed into a scratch root and started"
bash build/first-run/scripts/package-test.sh build/release
echo "== the web build in a real browser (headless Chromium as a phone)"
bash scripts/web-test.sh
echo "== fuzz targets, a short run each"
bash scripts/fuzz.sh 20
