#!/usr/bin/env bash
# Runs every benchmark in bench/ once (a release build) and writes their figures into the
# table of docs/performance.md, between the "bench:begin" and "bench:end" marks, so the
# page always shows what the committed code produced. Each benchmark's own repetitions
# give min / median / max. The window start-up needs a display: an Xvfb server of its own
# is started on a free display number and stopped at the end.
#
#   scripts/bench.sh            build, run everything (about 5 minutes), rewrite the table
#   scripts/bench.sh --only X   run only the benchmark executables whose name contains X
#                               (the table then lists only those)
#   scripts/bench.sh --only web only the web build's section (scripts/web-bench.sh)
# A whole run ends with the web build's section, which has a table of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
only=""
if [ "${1:-}" = "--only" ]; then only="${2:-}"; fi
if [ "$only" = web ]; then exec bash scripts/web-bench.sh; fi

cmake --preset release >/dev/null
# The benchmarks, the game they start and its assets; not the tests.
targets=(inkroll inkroll_assets $(sed -n 's/^inkroll_bench(\(bench_[a-z_]*\).*/\1/p' bench/CMakeLists.txt bench/*.cmake))
cmake --build --preset release -j "${BENCH_JOBS:-8}" --target "${targets[@]}"

out="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT

# A display nobody uses, for the window start-up.
display=""
if command -v Xvfb >/dev/null; then
  for n in $(seq 90 130); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
  done
  if [ -n "$display" ]; then
    Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
  fi
fi

export INKROLL_ASSETS="$root/build/release/assets"
export SDL_AUDIODRIVER=dummy
for name in "${targets[@]}"; do
  [[ "$name" == bench_* ]] || continue
  exe="build/release/bench/$name"
  if [ -n "$only" ] && [[ "$name" != *"$only"* ]]; then continue; fi
  echo "bench: $name"
  if [ "$name" = bench_startup ] && [ -n "$display" ]; then
    DISPLAY="$display" "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null
  else
    env -u DISPLAY "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null
  fi
done

python3 - "$out" "$root/docs/performance.md" <<'PY'
import json, os, statistics, sys, datetime
folder, page = sys.argv[1], sys.argv[2]
# Figures shown per benchmark: the time, and the counters worth a column.
COUNTERS = ["mean_frame_us", "worst_frame_cpu_us", "worst_frame_us", "speed_x", "frames_over_1ms",
            "peak_MB", "fps", "objects"]

def fmt(v):
    if v >= 1000: return f"{v:,.0f}"
    if v >= 100: return f"{v:.0f}"
    if v >= 10: return f"{v:.1f}"
    return f"{v:.2f}"

def spread(values):
    values = sorted(values)
    if len(values) == 1: return fmt(values[0])
    return f"{fmt(values[0])} / {fmt(statistics.median(values))} / {fmt(values[-1])}"

rows = []
for file in sorted(os.listdir(folder)):
    data = json.load(open(os.path.join(folder, file)))
    runs = {}
    order = []
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate": continue
        key = b["run_name"]
        if key not in runs: order.append(key); runs[key] = []
        runs[key].append(b)
    for key in order:
        group = runs[key]
        if any(b.get("error_occurred") for b in group):
            msg = next(b.get("error_message", "") for b in group if b.get("error_occurred"))
            rows.append((file[:-5], key, "skipped: " + msg, "")); continue
        unit = group[0].get("time_unit", "ns")
        time = spread([b["real_time"] for b in group]) + " " + unit
        counters = []
        for c in COUNTERS:
            if c in group[0]: counters.append(f"{c} {spread([b[c] for b in group])}")
        rows.append((file[:-5], key, time, ", ".join(counters)))

lines = ["<!-- bench:begin (written by scripts/bench.sh; do not edit by hand) -->",
         f"Run of {datetime.date.today().isoformat()}, release build; where a benchmark repeats, "
         "figures are min / median / max of its repetitions.", "",
         "| executable | benchmark | time | counters |", "| --- | --- | --- | --- |"]
for exe, key, time, counters in rows:
    lines.append(f"| `{exe}` | `{key}` | {time} | {counters} |")
lines.append("<!-- bench:end -->")
text = open(page).read()
begin, end = text.find("<!-- bench:begin"), text.find("<!-- bench:end -->")
block = "\n".join(lines)
if begin >= 0 and end > begin:
    text = text[:begin] + block + text[end + len("<!-- bench:end -->"):]
else:
    text = text.rstrip("\n") + "\n\n## Every benchmark, as last run\n" + block + "\n"
open(page, "w").write(text)
print(f"bench: {len(rows)} rows written to {page}")
PY
if [ -z "$only" ]; then bash scripts/web-bench.sh; fi
