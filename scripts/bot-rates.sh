#!/usr/bin/env bash
# Plays levels FIRST..LAST with SEEDS seeds each through the autoplay bot (release build, in
# parallel) and prints the finish rate per map band of five levels, as a Markdown table.
#   scripts/bot-rates.sh [FIRST=1] [LAST=50] [SEEDS=20] [JOBS=6] [BASE=0]
#   PLAYER=human scripts/bot-rates.sh ...   # the same with the human-limited player
# Every level gets seeds of its own (BASE + level x 1000 + 1 ..): a seed places the same
# obstacles on all five levels of a map, so shared seeds would replay the same games. Pick a
# BASE the bot was never tuned on to measure it on games it has not seen.
# Levels 1 to 50 are counted per map (five levels each); later levels, each on a map drawn at
# random, per band of fifty levels (51-100, 101-150, ...).
# Every run's JSON line is kept in build/release/bot-rates.jsonl (OUT=FILE: elsewhere).
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-50}
seeds=${3:-20}
jobs=${4:-6}
base=${5:-0}

if [[ -z "${NO_BUILD:-}" ]]; then  # NO_BUILD=1 reuses the last release build
  cmake --preset release >/dev/null
  cmake --build --preset release --target inkroll inkroll_assets >/dev/null
fi
bin=./build/release/inkroll
player=${PLAYER:-bot}
case "$player" in
  bot) player_option="" ; out=${OUT:-build/release/bot-rates.jsonl} ;;
  human) player_option="--player human" ; out=${OUT:-build/release/human-rates.jsonl} ;;
  *) echo "PLAYER must be bot or human, not '$player'" >&2; exit 2 ;;
esac

for level in $(seq "$first" "$last"); do
  for i in $(seq 1 "$seeds"); do
    echo "$level $((base + level * 1000 + i))"
  done
done | xargs -P "$jobs" -n 2 sh -c 'SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '"$bin"' --headless --autoplay '"$player_option"' --level "$0" --seed "$1" 2>/dev/null | grep "^{"' \
  >"$out"

python3 - "$out" <<'PY'
import json, sys, collections
runs = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
def key(level):
    # (order, label): a map's five levels up to 50, bands of fifty levels past it (each such
    # level is played on a map drawn at random).
    if level <= 50:
        m = (level - 1) // 5 + 1
        return (m, f"Map{m}")
    b = (level - 51) // 50
    return (100 + b, f"levels {51 + 50 * b}-{100 + 50 * b}")
band = collections.defaultdict(lambda: {"finished": 0, "died": 0, "timed out": 0, "runs": 0,
                                         "share": 0.0, "levels": set()})
for r in runs:
    b = band[key(r["level"])]
    b[r["outcome"]] = b.get(r["outcome"], 0) + 1
    b["runs"] += 1
    b["share"] += min(r["furthest_distance"] / max(r["track_length"], 1), 1.0)
    b["levels"].add(r["level"])
print("| Band | Levels | Runs | Finished | Finish rate | Mean share of track reached | Died | Timed out |")
print("|---|---|---|---|---|---|---|---|")
total = [0, 0]
for k in sorted(band):
    b = band[k]
    f, n = b["finished"], b["runs"]
    total[0] += f
    total[1] += n
    lo, hi = min(b["levels"]), max(b["levels"])
    levels = f"{lo}" if lo == hi else f"{lo}-{hi}"
    print(f"| {k[1]} | {levels} | {n} | {f} | {100*f/n:.1f}% | {100*b['share']/n:.0f}% | "
          f"{b['died']} | {b['timed out']} |")
if total[1]:
    print(f"| all | | {total[1]} | {total[0]} | {100*total[0]/total[1]:.1f}% | | | |")
PY
