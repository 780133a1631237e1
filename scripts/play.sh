#!/usr/bin/env bash
# Sets up, builds (release) and starts the game in a window. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target inkroll
exec ./build/release/inkroll "$@"
