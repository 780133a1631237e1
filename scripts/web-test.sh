#!/usr/bin/env bash
# The web build tested in a real browser: builds the `web` preset (scripts/web.sh --build),
# serves it on 127.0.0.1 and drives Debian's Chromium through puppeteer-core
# (tests/web/web-test.js) as a phone with touch: the title, the daily panel, Start, a stroke
# the ball rolls on, a hidden tab pausing the run and its sound, the house button, coins
# earned by a bot level kept over a reload, the game started again with the network gone
# after one visit, the bot's lines and the golden replays' result lines equal to the native
# build's, a console without errors. Uses the native release build (built if missing) for
# the assets and those lines.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="${JOBS:-$(nproc)}"
bash scripts/web.sh --build -j "$jobs"

# The native lines the browser's must equal: the bot's on (level, seed) pairs across maps,
# and each golden replay's result lines.
pairs=("1 3" "7 2" "23 4")
cmake --build --preset release -j "$jobs" --target inkroll >/dev/null
source scripts/web-server.sh
native="$work/native.txt"
for pair in "${pairs[@]}"; do
  read -r level seed <<<"$pair"
  line=$(./build/release/inkroll --headless --autoplay --level "$level" --seed "$seed" 2>/dev/null)
  echo "$level $seed $line" >>"$native"
done
# The site as built, with the recordings beside the page (index.html?replay=NAME), and one
# more: a finished level whose save holds a skin array with an entry that is not a number,
# which the game reads by catching the parse error (so a browser build that cannot catch
# what the standard library throws stops there instead of finishing the level).
site="$work/site"
cp -r build/web "$site"
cp -r tests/replays "$site/replays"
sed '0,/^state /s//pref BallArray text 2%7Cx%7C1\nstate /' tests/replays/finished-level.replay \
  >"$site/replays/damaged-skin-array.replay"
replays="$work/replays.txt"
for file in "$site"/replays/*.replay; do
  name=$(basename "$file")
  ./build/release/inkroll --headless --replay "$file" 2>/dev/null | sed "s|^|$name |" >>"$replays"
done

start_web_server --dir "$site"
echo "web-test: the build served at $url"
NODE_PATH="$PWD/tests/web/node_modules" node tests/web/web-test.js "$url" "$native" "$replays" "$site"
