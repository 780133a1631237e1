#!/usr/bin/env python3
"""Writes docs/performance.md from one run of the benchmarks (scripts/bench.sh runs it).

The page is bench/page.md with its marks filled in from the run, so every figure on it is one
the committed code produced in that run, with the machine's load beside it:

  {{goals}}        the goals of bench/goals.json against this run
  {{benchmarks}}   every benchmark of the run, one row each
  {{web}}          the web build's block, as scripts/web-bench.sh last wrote it (kept from
                   the page being replaced; that script rewrites it in place)
  {{run}}          when the run was made, on how many cores
  {{EXE NAME FIELD UNIT}}
                   one figure: FIELD (a counter, `time` or `cpu`) of the benchmark NAME of the
                   executable EXE (its name without Google Benchmark's /iterations:,
                   /repeats: and /manual_time), as min / median / max of its repetitions, in
                   UNIT (us, ms, s or the counter's own: MB, x, fps), with the load while
                   EXE ran (a count has no unit and no load); NAME may end in `*` to take every benchmark whose
                   name starts so (their medians: least / median / most).

A benchmark executable that failed (its exit status, or a benchmark's own error) shows as
such wherever its figures would stand, and the rest of the run is kept.

  bench-page.py RESULTS PAGE TEMPLATE GOALS [ONLY]
RESULTS holds EXE.json (Google Benchmark's output), EXE.load (the load average before and
after) and EXE.failed (why it failed) for every executable run.
"""
import datetime
import json
import os
import re
import statistics
import sys

folder, page, template_file, goals_file = sys.argv[1:5]
only = sys.argv[5] if len(sys.argv) > 5 else ""

# The counters worth a place in the table of every benchmark.
COUNTERS = ["mean_frame_us", "mean_frame_cpu_us", "p99_frame_cpu_us", "worst_frame_cpu_us", "worst_frame_us",
            "speed_x", "frames_over_1ms", "steady_worst_frame_cpu_us", "after_over_before", "peak_MB", "fps",
            "objects", "level10_frame_cpu_us", "level1000_frame_cpu_us", "level1000_over_level10",
            "level10_peak_MB", "level1000_peak_MB", "level1000_caches_MB", "cache_copies_MB", "cache_turned_MB",
            "cache_sources_MB", "cache_variants_MB", "cache_textures_MB", "cache_scaled_MB", "game_ms",
            "minimal_ms", "game_over_minimal", "game_cpu_over_minimal", "fewest_frames", "seconds_under_59",
            "mean_fps", "cores", "over_floor", "mean_floor_us"]
TIME_SCALE = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
# A benchmark's own times: `time` by the wall clock, `cpu` the thread's processor time (which
# leaves out the waits for a core of a busy machine).
TIMES = {"time": "real_time", "cpu": "cpu_time"}


def fmt(v):
    if abs(v) >= 1000 or float(v).is_integer(): return f"{v:,.0f}"
    if abs(v) >= 100: return f"{v:.0f}"
    if abs(v) >= 10: return f"{v:.1f}"
    return f"{v:.2f}"


def spread(values):
    values = sorted(values)
    if len(values) == 1 or values[0] == values[-1]: return fmt(values[0])
    return f"{fmt(values[0])} / {fmt(statistics.median(values))} / {fmt(values[-1])}"


def read_json(path):
    """Google Benchmark's output; a run cut short leaves it unterminated, so the benchmarks
    written before the end are read back from what is there."""
    text = open(path).read()
    try:
        return json.loads(text)
    except ValueError:
        pass
    last = text.rfind("}")
    while last > 0:
        try:
            return json.loads(text[:last + 1] + "]}")
        except ValueError:
            last = text.rfind("}", 0, last)
    return {"benchmarks": []}


def load_of(exe):
    try:
        values = [float(v) for v in open(os.path.join(folder, exe + ".load")).read().split()]
    except (OSError, ValueError):
        return ""
    if not values: return ""
    values = [f"{v:.1f}" for v in values]
    return values[0] if len(set(values)) == 1 else f"{values[0]}–{values[-1]}"


failed = {}  # executable -> why
for file in sorted(os.listdir(folder)):
    if file.endswith(".failed"):
        failed[file[:-7]] = open(os.path.join(folder, file)).read().strip() or "failed"

results = {}  # executable -> run name -> [benchmark entries]
order = {}    # executable -> run names in the order they ran
for file in sorted(f for f in os.listdir(folder) if f.endswith(".json")):
    exe = file[:-5]
    runs, names = {}, []
    for b in read_json(os.path.join(folder, file)).get("benchmarks", []):
        if b.get("run_type") == "aggregate": continue
        name = b.get("run_name", b.get("name", ""))
        if name not in runs:
            names.append(name)
            runs[name] = []
        runs[name].append(b)
    results[exe], order[exe] = runs, names
executables = sorted(set(results) | set(failed))


def short_name(run_name):
    """A benchmark's name as the page's marks give it: without the options Google Benchmark
    appends (/iterations:1, /repeats:3, /manual_time)."""
    return re.sub(r"/(iterations:\d+|repeats:\d+|manual_time)", "", run_name)


def error_of(group):
    for b in group:
        if b.get("error_occurred"): return b.get("error_message", "") or "error"
    return None


def field_values(group, field, unit):
    """The values of `field` over a benchmark's repetitions, in `unit`; None when it has none."""
    if field in TIMES:
        if TIMES[field] not in group[0]: return None
        scale = TIME_SCALE[group[0].get("time_unit", "ns")] / TIME_SCALE.get(unit, 1.0)
        return [b[TIMES[field]] * scale for b in group]
    if field not in group[0]: return None
    scale = 1.0
    if field.endswith("_us") and unit in TIME_SCALE: scale = TIME_SCALE["us"] / TIME_SCALE[unit]
    return [b[field] * scale for b in group]


def missing(exe, what="not measured in this run"):
    if exe in failed: return f"not measured: `{exe}` {failed[exe]}"
    return what


def figure(exe, name, field, unit):
    """One figure of the run as text, with its unit and the load it was measured at."""
    runs = {short_name(key): group for key, group in results.get(exe, {}).items()}
    if name.endswith("*"):
        groups = [g for key, g in runs.items() if key.startswith(name[:-1])]
    else:
        groups = [runs[name]] if name in runs else []
    if not groups: return missing(exe)
    # A benchmark that stopped with an error may still give what it measured (a window run
    # that did not reach the flag gives its seconds so far): the figure, and why it stopped.
    errors = sorted({error_of(g) for g in groups if error_of(g)})
    if len(groups) == 1:
        values = field_values(groups[0], field, unit)
    else:
        values = [statistics.median(v) for v in (field_values(g, field, unit) for g in groups) if v]
    if not values:
        if errors: return f"not measured: {'; '.join(errors)}"
        return missing(exe, f"not measured: no `{field}` in `{name}`")
    text = spread(values)
    if unit: text += " " + unit.replace("us", "µs")
    load = load_of(exe)
    notes = ([f"load {load}"] if unit and load else []) + errors  # a count is the same at any load
    return text + (f" ({'; '.join(notes)})" if notes else "")


def benchmark_rows():
    lines = ["| executable | benchmark | time | counters | load |", "| --- | --- | --- | --- | --- |"]
    for exe in executables:
        for key in order.get(exe, []):
            group = results[exe][key]
            err = error_of(group)
            if err:
                lines.append(f"| `{exe}` | `{key}` | skipped: {err} | | {load_of(exe)} |")
                continue
            unit = group[0].get("time_unit", "ns")
            counters = [f"{c} {spread([b[c] for b in group])}" for c in COUNTERS if c in group[0]]
            lines.append(f"| `{exe}` | `{key}` | {spread([b['real_time'] for b in group])} {unit} | "
                         f"{', '.join(counters)} | {load_of(exe)} |")
        if exe in failed:
            lines.append(f"| `{exe}` | every benchmark after the last row | {failed[exe]} | | {load_of(exe)} |")
    return lines


def value_of(measure):
    """The figure a goal names: each matching benchmark's value (the median of its
    repetitions), combined over the matches; None and why when this run has none."""
    exe = measure["bench"]
    values = []
    errors = set()
    for key, group in results.get(exe, {}).items():
        if not re.search(measure["match"], key): continue
        field = TIMES.get(measure["of"], measure["of"])
        if error_of(group): errors.add(error_of(group))
        if field not in group[0]: continue
        values.append(statistics.median(b[field] for b in group))
    why = "; ".join(sorted(errors))
    if not values: return None, 0, (f"not measured: {why}" if why else missing(exe, "not run"))
    over = {"max": max, "min": min, "median": statistics.median}[measure.get("over", "max")]
    return over(values), len(values), why


def goal_rows():
    goals = json.load(open(goals_file))["goals"]
    out = ["| subject | goal | this run | load | met? |", "| --- | --- | --- | --- | --- |"]
    for g in goals:
        value, count, why = value_of(g["value"])
        if value is not None and "divide_by" in g:
            below, _, why_below = value_of(g["divide_by"])
            why = "; ".join(w for w in (why, why_below) if w)
            value = value / below if below else None
        unit = g.get("unit", "")
        limit = g.get("at_most", g.get("at_least"))
        goal = ("at most " if "at_most" in g else "at least ") + f"{fmt(limit)} {unit}".strip()
        if value is None:
            out.append(f"| {g['subject']} | {goal} | {why or 'not run'} | | |")
            continue
        value *= g.get("scale", 1.0)
        # A figure from a run that stopped with an error counts as not met.
        met = not why and (value <= limit if "at_most" in g else value >= limit)
        shown = f"{fmt(value)} {unit}".strip() + (f" (worst of {count})" if count > 1 else "")
        if why: shown += f" ({why})"
        out.append(f"| {g['subject']} | {goal} | {shown} | {load_of(g['value']['bench'])} | "
                   f"{'**yes**' if met else '**no**'} |")
    return out


def old_block(text, name):
    begin, end = text.find(f"<!-- {name}:begin"), text.find(f"<!-- {name}:end -->")
    if begin >= 0 and end > begin: return text[begin:end + len(f"<!-- {name}:end -->")]
    return None


old = open(page).read() if os.path.exists(page) else ""
stamp = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
bench_block = "\n".join(["<!-- bench:begin (written by scripts/bench.sh; do not edit by hand) -->"] +
                        benchmark_rows() + ["<!-- bench:end -->"])
if only:
    # A partial run replaces only the table of every benchmark, which then lists only it.
    if old_block(old, "bench") is None: sys.exit(f"bench-page: {page} has no table to replace")
    open(page, "w").write(old.replace(old_block(old, "bench"), bench_block))
    print(f"bench: the table of {page} holds this run's {sum(len(order[e]) for e in order)} benchmarks")
    sys.exit(0)

web = old_block(old, "web-bench") or ("<!-- web-bench:begin (written by scripts/web-bench.sh; do not edit by "
                                     "hand) -->\nNot run yet: `scripts/web-bench.sh` writes it.\n"
                                     "<!-- web-bench:end -->")
marks = {
    "goals": "\n".join(["<!-- goals:begin (written by scripts/bench.sh from bench/goals.json) -->"] + goal_rows() +
                       ["<!-- goals:end -->"]),
    "benchmarks": bench_block,
    "web": web,
    "run": f"{stamp}, release build, {os.cpu_count()} cores",
}


def fill(match):
    inner = match.group(1).strip()
    if inner in marks: return marks[inner]
    parts = inner.split()
    if len(parts) not in (3, 4): sys.exit(f"bench-page: {template_file}: cannot read the mark {{{{{inner}}}}}")
    return figure(parts[0], parts[1], parts[2], parts[3] if len(parts) == 4 else "")


text = re.sub(r"\{\{(.*?)\}\}", fill, open(template_file).read())
header = ("<!-- This page is written by scripts/bench.sh from bench/page.md and one run of the benchmarks;"
          " edit bench/page.md, not this page. -->\n")
open(page, "w").write(header + text)
print(f"bench: {page} written from this run ({len(failed)} executables failed)")
