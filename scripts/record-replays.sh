#!/usr/bin/env bash
# Records the golden replays in tests/replays/ again. The tests play each one and fail at
# the first frame where the game goes another way than recorded; after a deliberate change
# of the game's behaviour (physics, the bot, a map's layout), run this, look at the new
# result lines it prints, and commit the new files with the change.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug -j "$(nproc)" --target inkroll
out=tests/replays
mkdir -p "$out"

# record NAME OUTCOME ARGS...: records a bot run and checks it still ends as OUTCOME.
record() {
  local name=$1 outcome=$2
  shift 2
  local line
  line=$(build/debug/inkroll --headless --autoplay "$@" --record "$out/$name.replay" 2>/dev/null)
  echo "$name: $line"
  if [[ "$line" != *"\"outcome\":\"$outcome\""* ]]; then
    echo "record-replays: $name was meant to end \"$outcome\"; pick other arguments for it" >&2
    exit 1
  fi
}

record finished-level finished --level 1 --seed 3
record died died --level 31 --seed 2
