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

# record_loop NAME PLAYS OUTCOME ARGS...: records a whole-loop session of PLAYS plays, the
# last of which ends as OUTCOME.
record_loop() {
  local name=$1 plays=$2 outcome=$3
  shift 3
  local line
  line=$(build/debug/inkroll --headless --autoplay --levels "$plays" "$@" --record "$out/$name.replay" 2>/dev/null)
  echo "$name: $(echo "$line" | tr '\n' ' ')"
  if [[ "$line" != *"\"plays\":$plays,"* ]]; then
    echo "record-replays: $name did not play $plays times" >&2
    exit 1
  fi
  if [[ "$(echo "$line" | tail -n 2 | head -n 1)" != *"\"outcome\":\"$outcome\""* ]]; then
    echo "record-replays: $name was meant to end \"$outcome\"; pick other arguments for it" >&2
    exit 1
  fi
}

record finished-level finished --level 1 --seed 3
record died died --level 46 --seed 12
record_loop level-loop 3 finished --seed 1

# A death with revives: a save with two lives at level 41, where the bot dies three times; the
# loop takes the revive offer while a life is left, then the level-failed panel.
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
sqlite3 "$save/inkroll-prefs.sqlite3" \
  "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
   INSERT INTO prefs VALUES ('Level', 41), ('Lives', 2);"
record_loop died-after-revives 1 died --seed 24 --save-dir "$save"
