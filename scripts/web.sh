#!/usr/bin/env bash
# Builds the game for browsers (release, WebAssembly) into build/web/ and serves it on
# 127.0.0.1, printing the address; Ctrl-C stops the server.
#
#   scripts/web.sh [--build] [--port N] [-j N]
#     --build   only build (build/web/ is then a static site to copy to any web host)
#     --port N  serve on port N (default 8080; 0 takes a free one)
#
# It sets up what the build needs (scripts/web-setup.sh), builds the libraries for wasm
# once into a cache outside the clone (scripts/web-deps.sh), builds the native assets
# (release) the web build packs, then the `web` preset.
set -euo pipefail
cd "$(dirname "$0")/.."

build_only=0
port=8080
jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build_only=1; shift ;;
    --port) port="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    *) echo "web.sh: unknown argument $1 (usage: scripts/web.sh [--build] [--port N] [-j N])" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
bash scripts/web-setup.sh
bash scripts/web-deps.sh -j "$jobs"
export NODE_PATH=/usr/share/nodejs
# The art and sounds are made by native tools; the web build packs what they made, the art
# repacked smaller by another native tool.
host_assets="${INKROLL_HOST_ASSETS:-$PWD/build/release/assets}"
native_targets=(inkroll_png_repack)
[ -z "${INKROLL_HOST_ASSETS:-}" ] && native_targets+=(inkroll_assets)
cmake --preset release >/dev/null
cmake --build --preset release -j "$jobs" --target "${native_targets[@]}" >/dev/null
cmake --preset web -DINKROLL_HOST_ASSETS="$host_assets" -DINKROLL_PNG_REPACK="$PWD/build/release/inkroll_png_repack" >/dev/null
cmake --build --preset web -j "$jobs"
echo "web.sh: the site is in build/web/"
[ "$build_only" -eq 1 ] && exit 0
exec python3 scripts/web-serve.py --port "$port"
