#!/usr/bin/env bash
# The web build's budgets, measured in headless Chromium (tests/web/web-bench.js) and
# written into docs/performance.md between the "web-bench:begin" and "web-bench:end" marks:
# the first visit's whole download; the time from the navigation to the first frame of the
# loading screen on 127.0.0.1 with an empty cache; the frame rate of level 50 played on the
# canvas at 1080 x 1920 with the browser held to one core; and a frame's time in wasm
# against the desktop's, the same frames of level 50 drawn in software, the native
# benchmark (bench_rendered_level) run first on the same core. scripts/bench.sh runs it.
# About 8 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${BENCH_JOBS:-6}"
bash scripts/web.sh --build -j "$jobs" >/dev/null
# The machine's load (1, 5 and 15 minutes) before the measurements, and after them below.
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
cmake --build --preset release -j "$jobs" --target bench_rendered_level >/dev/null
# One core for both sides: the machine's last.
core=$(($(nproc) - 1))

source scripts/web-server.sh
start_web_server --log "$work/sent.log"
echo "web-bench: the build served at $url"
echo "web-bench: the desktop's frames of level 50 (core $core)"
INKROLL_ASSETS="$root/build/release/assets" SDL_AUDIODRIVER=dummy env -u DISPLAY \
  taskset -c "$core" build/release/bench/bench_rendered_level --benchmark_format=json >"$work/native.json"
echo "web-bench: the browser (core $core for the frame rate and the frame times)"
NODE_PATH="$root/tests/web/node_modules" node tests/web/web-bench.js "$url" "$work/sent.log" "$work/web.json" "$core"

LOAD_BEFORE="$load_before" LOAD_AFTER="$(cut -d' ' -f1-3 /proc/loadavg)" \
python3 - "$work/web.json" "$work/native.json" "$root/docs/performance.md" <<'PY'
import json, os, statistics, sys, datetime
data, page = json.load(open(sys.argv[1])), sys.argv[3]
native = next(b for b in json.load(open(sys.argv[2]))["benchmarks"] if b.get("run_type") != "aggregate")
MB = 1e6
# The budgets, as the issue of the web build set them.
DOWNLOAD_GOAL_MB = 10.0
FIRST_FRAME_GOAL_MS = 1500.0
FPS_GOAL = 60.0
WASM_RATIO_GOAL = 2.0

def spread(values, fmt):
    values = sorted(values)
    return " / ".join(fmt(v) for v in (values[0], statistics.median(values), values[-1]))

download = data["download_bytes"] / MB
files = ", ".join(f"`{p.lstrip('/') or '/'}` {b / MB:.2f}" for p, b in
                  sorted(data["download_files"].items(), key=lambda f: -f[1]) if b >= 0.01 * MB)
first = data["first_frame_ms"]
rows = [
    ("the first visit's whole download (the service worker's copy included), MB",
     f"at most {DOWNLOAD_GOAL_MB:.0f}", f"{download:.2f} ({files})",
     "yes" if download <= DOWNLOAD_GOAL_MB else "no"),
    (f"navigation to the loading screen's first frame, empty cache, 127.0.0.1, ms ({len(first)} visits: min / median / max)",
     f"at most {FIRST_FRAME_GOAL_MS:.0f}", spread(first, lambda v: f"{v:.0f}"),
     "yes" if max(first) <= FIRST_FRAME_GOAL_MS else "no"),
]
run = data["level50"]
# A frame rate within half a frame of 60 over the run is 60 (the browser's own clock).
rows.append((f"level 50 played by the bot on the canvas at 1080 × 1920, the browser on one core: frames per second "
             f"over the run ({run['seconds']:.0f} s, {run['outcome']} at {run['furthest_distance']:.0f} of "
             f"{run['track_length']:.0f}); its slowest second", f"{FPS_GOAL:.0f}",
             f"{run['fps']:.1f}; {run['slowest_second_fps']:.1f}",
             "yes" if run["fps"] >= FPS_GOAL - 0.5 and run["outcome"] == "finished" else "no"))
wasm = data["frame_times"]
ratio = wasm["mean_frame_us"] / native["mean_frame_us"]
rows.append(("a frame of level 50 drawn in software at 1080 × 1920 (the protected bot, "
             f"{wasm['frames']:,} frames), wasm against the desktop on the same core: mean µs (median; worst)",
             f"wasm at most {WASM_RATIO_GOAL:.0f} × the desktop",
             f"wasm {wasm['mean_frame_us']:,.0f} ({wasm['median_frame_us']:,.0f}; {wasm['worst_frame_us']:,.0f}), "
             f"desktop {native['mean_frame_us']:,.0f} ({native['median_frame_us']:,.0f}; "
             f"{native['worst_frame_cpu_us']:,.0f}): {ratio:.2f} ×",
             "yes" if ratio <= WASM_RATIO_GOAL else "no"))
lines = ["<!-- web-bench:begin (written by scripts/web-bench.sh; do not edit by hand) -->",
         f"Run of {datetime.date.today().isoformat()}: the release web build in Debian's Chromium, headless, "
         "as a phone of 360 × 640 CSS pixels at ratio 3 (1080 × 1920); the machine's load (1, 5, 15 minutes) "
         f"{os.environ['LOAD_BEFORE']} before and {os.environ['LOAD_AFTER']} after "
         f"on {os.cpu_count()} cores.", "",
         "| measure | goal | figure | met? |", "| --- | --- | --- | --- |"]
for measure, goal, figure, met in rows:
    lines.append(f"| {measure} | {goal} | {figure} | {met} |")
# Where the time to the first frame goes: each moment of the start-up the page and the game
# mark on the page's timeline, the median over the visits.
marks = data.get("first_frame_marks", [])
if marks:
    names = sorted(marks[0], key=lambda n: marks[0][n])
    moments = ", ".join(f"{n} {statistics.median(m.get(n, 0.0) for m in marks):.0f}" for n in names)
    lines += ["", f"The start-up's moments, ms after the navigation (median of the {len(marks)} visits): {moments}."]
frame_ms = 1000.0 / run["fps"]
game_ms, show_ms = run["game_ms_per_frame"], run["show_ms_per_frame"]
lines += ["", f"A frame of level 50 on one core, {frame_ms:.1f} ms at {run['fps']:.1f} fps: the game's own frame "
          f"(its update and software drawing) {game_ms:.1f} ms, showing it on the canvas {show_ms:.1f} ms, the rest "
          f"{frame_ms - game_ms - show_ms:.1f} ms (the browser compositing the canvas and its other work on the same core, "
          "and waiting for the next animation frame)."]
lines.append("<!-- web-bench:end -->")
text = open(page).read()
begin, end = text.find("<!-- web-bench:begin"), text.find("<!-- web-bench:end -->")
block = "\n".join(lines)
if begin >= 0 and end > begin:
    text = text[:begin] + block + text[end + len("<!-- web-bench:end -->"):]
else:
    text = text.rstrip("\n") + "\n\n## The web build, as last run\n" + block + "\n"
open(page, "w").write(text)
print(f"web-bench: {len(rows)} rows written to {page}")
PY
