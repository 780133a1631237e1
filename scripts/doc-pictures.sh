#!/usr/bin/env bash
# Draws the pictures of docs/images again: the level loop's screens and the title's panels
# in every language (build/debug/tests/doc_pictures, not part of the test suite: nothing in
# them is checked), then the suite's own picture tests, which check what they draw and write
# their pictures there too with INKROLL_SCREENSHOT_DIR set. Look at the changed pictures
# (git diff --stat docs/images) before committing them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$jobs"
export INKROLL_SCREENSHOT_DIR="$PWD/docs/images"
build/debug/tests/doc_pictures
ctest --preset debug -j "$jobs" -R 'Picture|Screenshot' --output-on-failure
echo "doc-pictures: docs/images drawn again"
