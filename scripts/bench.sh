#!/usr/bin/env bash
# Runs every benchmark in bench/ once (a release build) and writes their figures into the
# table of docs/performance.md, between the "bench:begin" and "bench:end" marks, so the
# page always shows what the committed code produced. Each benchmark's own repetitions
# give min / median / max. The goals table at the top of the page is written from the same
# run (bench/goals.json lists the goals and how each figure is worked out), and the machine's
# load average is noted before and after each executable, beside its figures: the page's
# figures and their summary can never disagree. The window start-up needs a display: an Xvfb server of its own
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
  cut -d' ' -f1 /proc/loadavg > "$out/$name.load"
  if [ "$name" = bench_startup ] && [ -n "$display" ]; then
    DISPLAY="$display" "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null
  else
    env -u DISPLAY "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null
  fi
  cut -d' ' -f1 /proc/loadavg >> "$out/$name.load"
done

python3 - "$out" "$root/docs/performance.md" "$root/bench/goals.json" "$only" <<'PY'
import json, os, re, statistics, sys, datetime
folder, page, goals_file, only = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
# Figures shown per benchmark: the time, and the counters worth a column.
COUNTERS = ["mean_frame_us", "mean_frame_cpu_us", "p99_frame_cpu_us", "worst_frame_cpu_us", "worst_frame_us",
            "speed_x", "frames_over_1ms", "steady_worst_frame_cpu_us", "after_over_before", "peak_MB", "fps",
            "objects"]

def fmt(v):
    if v >= 1000: return f"{v:,.0f}"
    if v >= 100: return f"{v:.0f}"
    if v >= 10: return f"{v:.1f}"
    return f"{v:.2f}"

def spread(values):
    values = sorted(values)
    if len(values) == 1: return fmt(values[0])
    return f"{fmt(values[0])} / {fmt(statistics.median(values))} / {fmt(values[-1])}"

def load_of(exe):
    try:
        values = [float(v) for v in open(os.path.join(folder, exe + ".load")).read().split()]
    except (OSError, ValueError):
        return ""
    values = [fmt(v) for v in values]
    return values[0] if len(set(values)) == 1 else f"{values[0]}–{values[-1]}"

results = {}  # executable -> run name -> [benchmark entries]
rows = []
for file in sorted(f for f in os.listdir(folder) if f.endswith(".json")):
    data = json.load(open(os.path.join(folder, file)))
    results[file[:-5]] = {}
    runs = {}
    order = []
    for b in data["benchmarks"]:
        if b.get("run_type") == "aggregate": continue
        key = b["run_name"]
        if key not in runs: order.append(key); runs[key] = []
        runs[key].append(b)
    results[file[:-5]] = runs
    for key in order:
        group = runs[key]
        if any(b.get("error_occurred") for b in group):
            msg = next(b.get("error_message", "") for b in group if b.get("error_occurred"))
            rows.append((file[:-5], key, "skipped: " + msg, "", load_of(file[:-5]))); continue
        unit = group[0].get("time_unit", "ns")
        time = spread([b["real_time"] for b in group]) + " " + unit
        counters = []
        for c in COUNTERS:
            if c in group[0]: counters.append(f"{c} {spread([b[c] for b in group])}")
        rows.append((file[:-5], key, time, ", ".join(counters), load_of(file[:-5])))

def value_of(measure):
    """The figure a goal names: each matching benchmark's value (the median of its
    repetitions), combined over the matches; None when this run has none."""
    runs = results.get(measure["bench"], {})
    values = []
    for key, group in runs.items():
        if not re.search(measure["match"], key) or any(b.get("error_occurred") for b in group): continue
        field = "real_time" if measure["of"] == "time" else measure["of"]
        if field not in group[0]: continue
        values.append(statistics.median(b[field] for b in group))
    if not values: return None, 0
    over = {"max": max, "min": min, "median": statistics.median}[measure.get("over", "max")]
    return over(values), len(values)

def goal_rows():
    goals = json.load(open(goals_file))["goals"]
    out = ["| subject | goal | this run | load | met? |", "| --- | --- | --- | --- | --- |"]
    for g in goals:
        value, count = value_of(g["value"])
        if value is not None and "divide_by" in g:
            below, _ = value_of(g["divide_by"])
            value = value / below if below else None
        unit = g.get("unit", "")
        limit = g.get("at_most", g.get("at_least"))
        goal = ("at most " if "at_most" in g else "at least ") + f"{fmt(limit)} {unit}".strip()
        if value is None:
            out.append(f"| {g['subject']} | {goal} | not run | | |"); continue
        value *= g.get("scale", 1.0)
        met = value <= limit if "at_most" in g else value >= limit
        figure = f"{fmt(value)} {unit}".strip() + (f" (worst of {count})" if count > 1 else "")
        out.append(f"| {g['subject']} | {goal} | {figure} | {load_of(g['value']['bench'])} | "
                   f"{'**yes**' if met else '**no**'} |")
    return out

def replace_block(text, name, block_lines, heading):
    begin, end = text.find(f"<!-- {name}:begin"), text.find(f"<!-- {name}:end -->")
    block = "\n".join(block_lines)
    if begin >= 0 and end > begin:
        return text[:begin] + block + text[end + len(f"<!-- {name}:end -->"):]
    return text.rstrip("\n") + f"\n\n{heading}\n" + block + "\n"

stamp = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
cores = os.cpu_count()
lines = ["<!-- bench:begin (written by scripts/bench.sh; do not edit by hand) -->",
         f"Run of {stamp}, release build, {cores} cores; where a benchmark repeats, "
         "figures are min / median / max of its repetitions. Load: the machine's load average "
         "before and after the executable ran.", "",
         "| executable | benchmark | time | counters | load |", "| --- | --- | --- | --- | --- |"]
for exe, key, time, counters, load in rows:
    lines.append(f"| `{exe}` | `{key}` | {time} | {counters} | {load} |")
lines.append("<!-- bench:end -->")
text = open(page).read()
text = replace_block(text, "bench", lines, "## Every benchmark, as last run")
if not only:
    goals = ["<!-- goals:begin (written by scripts/bench.sh from bench/goals.json; do not edit by hand) -->",
             f"The goals against the run of {stamp} (the table at the end of this page), each with "
             "the machine's load average while its executable ran.", ""] + goal_rows() + ["<!-- goals:end -->"]
    text = replace_block(text, "goals", goals, "## Goals")
open(page, "w").write(text)
print(f"bench: {len(rows)} rows written to {page}")
PY
if [ -z "$only" ]; then bash scripts/web-bench.sh; fi
