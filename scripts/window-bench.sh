#!/usr/bin/env bash
# The game's real window at 1080 x 1920 under Xvfb (no GPU: the software path), the bot
# playing a whole level (50 by default) to its flag, seed after seed (taking the rewarded
# ad that revives it after a fall, so each run reaches the flag): the frames presented
# in each second of play and the processor time of the whole process over it, read from
# the game's own frame log (INKROLL_FRAME_LOG, one JSON line per second, src/app/FrameLog.h).
# Prints one JSON line per seed: the seconds played, the fewest frames in one of them, the
# seconds under 59 frames, the mean rate, the cores used over the play, the game's peak
# resident memory (its closing line's), the machine's load before and after, and the frames
# of every second.
#
#   scripts/window-bench.sh [--game PATH] [--level N] [--seeds "1 2 3"] [--display :N]
#                           [--out FILE]
# --game defaults to build/release/inkroll (built by the caller); --display to a free
# display number of its own; --out also writes the figures as a benchmark JSON file
# (benchmarks named BM_Level50Window/SEED, as scripts/bench.sh reads bench_* output).
set -euo pipefail
cd "$(dirname "$0")/.."
game="build/release/inkroll"
level=50
seeds="1"
display=""
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game="$2"; shift 2 ;;
    --level) level="$2"; shift 2 ;;
    --seeds) seeds="$2"; shift 2 ;;
    --display) display="$2"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "window-bench: unknown argument $1" >&2; exit 2 ;;
  esac
done
if [ ! -x "$game" ]; then echo "window-bench: no game at $game (build the release preset)" >&2; exit 1; fi
command -v Xvfb >/dev/null || { echo "window-bench: Xvfb is not installed" >&2; exit 1; }

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "$display" ]; then
  for n in $(seq 140 180); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || { echo "window-bench: no free display number" >&2; exit 1; }
fi
Xvfb "$display" -screen 0 1080x1920x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
kill -0 "$xvfb_pid" 2>/dev/null || { echo "window-bench: Xvfb did not start on $display" >&2; exit 1; }

# A level played in the window takes about 10 minutes (the bot falls, takes the revive
# ad and plays on); a run that has not finished after 20 is reported as such.
limit=$((20 * 60))
: > "$work/results"
for seed in $seeds; do
  log="$work/frames-$seed.jsonl"
  mkdir -p "$work/save-$seed"
  load_before=$(cut -d' ' -f1 /proc/loadavg)
  DISPLAY="$display" SDL_AUDIODRIVER=dummy INKROLL_FRAME_LOG="$log" \
    "$game" --autoplay --level "$level" --seed "$seed" --size 1080x1920 --watch-ads --save-dir "$work/save-$seed" \
    >"$work/game-$seed.out" 2>"$work/game-$seed.err" &
  game_pid=$!
  # Until the run that began has reached the flag, or the time is up.
  started=$(date +%s)
  while kill -0 "$game_pid" 2>/dev/null; do
    if [ -s "$log" ] && grep -q '"outcome":"playing"' "$log" &&
       tail -n 1 "$log" | grep -q '"outcome":"finished"'; then
      break
    fi
    if [ $(($(date +%s) - started)) -gt "$limit" ]; then break; fi
    sleep 1
  done
  # SDL turns SIGTERM into a quit: the game closes as from the window's close button.
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
  load_after=$(cut -d' ' -f1 /proc/loadavg)
  python3 - "$log" "$seed" "$level" "$load_before" "$load_after" "$work/game-$seed.out" >>"$work/results" <<'PY'
import json, sys
log, seed, level, before, after = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4], sys.argv[5]
# The game's closing line gives the most it was resident at once.
peak_kib = None
try:
    for text in open(sys.argv[6]):
        try:
            peak_kib = json.loads(text).get("peak_resident_kib", peak_kib)
        except ValueError:
            pass
except OSError:
    pass
lines = []
try:
    with open(log) as f:
        for text in f:
            try:
                lines.append(json.loads(text))
            except ValueError:
                pass
except OSError:
    pass
# The seconds of play: from the first second that ends with the ball rolling to the first
# that ends at the flag (falls and revives between them included). The first and the last
# are partly before or after the play, but still whole seconds of the window's frames.
playing = [i for i, l in enumerate(lines) if l.get("outcome") == "playing" and l.get("level") == level]
result = {"seed": seed, "level": level, "load_before": float(before), "load_after": float(after)}
if not playing:
    result["error"] = "the run never started"
else:
    first = playing[0]
    ends = [i for i in range(first, len(lines)) if lines[i].get("outcome") == "finished"]
    end = ends[0] if ends else len(lines) - 1
    seconds = lines[first:end + 1]
    frames = [l["frames"] for l in seconds]
    outcome = lines[end].get("outcome", "unknown")
    wall = len(seconds)
    cpu = (lines[end]["cpu_ms"] - lines[first - 1]["cpu_ms"]) if first > 0 else lines[end]["cpu_ms"]
    result.update({"outcome": outcome, "seconds": wall, "fewest_frames": min(frames),
                   "seconds_under_59": sum(1 for n in frames if n < 59),
                   "mean_fps": round(sum(frames) / wall, 2), "cores": round(cpu / 1000.0 / wall, 3),
                   "frames_each_second": frames})
    if peak_kib:
        result["peak_MB"] = round(peak_kib / 1024.0, 1)
    if outcome != "finished":
        result["error"] = "the bot did not reach the flag"
print(json.dumps(result))
PY
  tail -n 1 "$work/results"
done

if [ -n "$out" ]; then
  python3 - "$work/results" "$out" <<'PY'
import json, sys
benchmarks = []
for text in open(sys.argv[1]):
    r = json.loads(text)
    b = {"name": f"BM_Level{r['level']}Window/{r['seed']}", "run_type": "iteration", "iterations": 1,
         "time_unit": "ms", "real_time": r.get("seconds", 0) * 1000.0, "cpu_time": 0.0,
         "load_before": r["load_before"], "load_after": r["load_after"]}
    for key in ("seconds", "fewest_frames", "seconds_under_59", "mean_fps", "cores", "peak_MB"):
        if key in r: b[key] = r[key]
    if "error" in r:
        b["error_occurred"] = True
        b["error_message"] = r["error"]
    benchmarks.append(b)
json.dump({"context": {"executable": "scripts/window-bench.sh"}, "benchmarks": benchmarks}, open(sys.argv[2], "w"), indent=1)
PY
fi
! grep -q '"error"' "$work/results"
