#!/usr/bin/env bash
# The web build's budgets, measured in headless Chromium (tests/web/web-bench.js) and
# written into docs/performance.md between the "web-bench:begin" and "web-bench:end" marks:
# the first visit's whole download, and the time from the navigation to the first frame of
# the loading screen on 127.0.0.1 with an empty cache. scripts/bench.sh runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
jobs="${BENCH_JOBS:-6}"
bash scripts/web.sh --build -j "$jobs" >/dev/null

work="$(mktemp -d)"
cleanup() {
  [ -n "${server:-}" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
python3 scripts/web-serve.py --port 0 --log "$work/sent.log" >"$work/server.out" 2>&1 &
server=$!
for _ in $(seq 50); do
  [ -s "$work/server.out" ] && break
  sleep 0.1
done
url=$(head -n 1 "$work/server.out")
echo "web-bench: the build served at $url"
NODE_PATH="$root/tests/web/node_modules" node tests/web/web-bench.js "$url" "$work/sent.log" "$work/web.json"

python3 - "$work/web.json" "$root/docs/performance.md" <<'PY'
import json, statistics, sys, datetime
data, page = json.load(open(sys.argv[1])), sys.argv[2]
MB = 1e6
# The budgets, as the issue of the web build set them.
DOWNLOAD_GOAL_MB = 10.0
FIRST_FRAME_GOAL_MS = 1500.0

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
lines = ["<!-- web-bench:begin (written by scripts/web-bench.sh; do not edit by hand) -->",
         f"Run of {datetime.date.today().isoformat()}: the release web build in Debian's Chromium, headless, "
         "as a phone of 360 × 640 CSS pixels at ratio 3 (1080 × 1920).", "",
         "| measure | goal | figure | met? |", "| --- | --- | --- | --- |"]
for measure, goal, figure, met in rows:
    lines.append(f"| {measure} | {goal} | {figure} | {met} |")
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
