#!/usr/bin/env bash
# The web build tested in a real browser: builds the `web` preset (scripts/web.sh --build),
# serves it on 127.0.0.1 and drives Debian's Chromium through puppeteer-core
# (tests/web/web-test.js) as a phone with touch: the title, the daily panel, Start, a stroke
# the ball rolls on, the house button, coins earned by a bot level kept over a reload, the
# bot's lines equal to the native build's for a few levels and seeds, a console without
# errors. Uses the native release build (built if missing) for the assets and those lines.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
bash scripts/web.sh --build -j "$jobs"

# The native lines the browser's must equal: (level, seed) pairs across maps.
pairs=("1 3" "7 2" "23 4")
cmake --build --preset release -j "$jobs" --target inkroll >/dev/null
native="$(mktemp)"
server_log="$(mktemp)"
cleanup() {
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  rm -f "$native" "$server_log"
}
trap cleanup EXIT
for pair in "${pairs[@]}"; do
  read -r level seed <<<"$pair"
  line=$(./build/release/inkroll --headless --autoplay --level "$level" --seed "$seed" 2>/dev/null)
  echo "$level $seed $line" >>"$native"
done

python3 scripts/web-serve.py --port 0 >"$server_log" 2>&1 &
server=$!
for _ in $(seq 50); do
  [ -s "$server_log" ] && break
  sleep 0.1
done
url=$(head -n 1 "$server_log")
echo "web-test: the build served at $url"
NODE_PATH="$PWD/tests/web/node_modules" node tests/web/web-test.js "$url" "$native"
