#!/usr/bin/env bash
# Runs every benchmark in bench/ once (a release build) and writes docs/performance.md from
# that run: bench/page.md is the page, its marks filled in with this run's figures
# (scripts/bench-page.py), the goals table worked out from bench/goals.json, the table of
# every benchmark, and the machine's load average before and after each executable beside
# its figures. Nothing on the page is written by hand, so its prose and its tables can never
# disagree. A benchmark executable that fails (or is not built) stands on the page as
# "failed: exit N" where its figures would be, the others' figures are kept, and the script
# exits 1 once the page is written. The window start-up needs a display: an Xvfb server of
# its own is started on a free display number and stopped at the end.
#
#   scripts/bench.sh              build, run everything, write the page, then the web
#                                 build's section (scripts/web-bench.sh)
#   scripts/bench.sh --no-web     the same without the web build's section (the page keeps
#                                 the one web-bench.sh last wrote)
#   scripts/bench.sh --only X     run only the benchmark executables whose name contains X:
#                                 only the table of every benchmark is rewritten, and lists
#                                 only those
#   scripts/bench.sh --only web   only the web build's section (scripts/web-bench.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
only=""
web=yes
case "${1:-}" in
  --only) only="${2:-}" ;;
  --no-web) web=no ;;
  "") ;;
  *) echo "usage: scripts/bench.sh [--no-web | --only NAME]" >&2; exit 2 ;;
esac
if [ "$only" = web ]; then exec bash scripts/web-bench.sh; fi

cmake --preset release >/dev/null
# The benchmarks, the game they start and its assets; not the tests.
targets=(inkroll inkroll_assets $(sed -n 's/^inkroll_bench(\(bench_[a-z_]*\).*/\1/p' bench/CMakeLists.txt bench/*.cmake))
# Everything that builds is built (ninja keeps going past a target that does not); a
# benchmark that does not build is reported below, not run.
cmake --build --preset release -j "${BENCH_JOBS:-8}" --target "${targets[@]}" -- -k 0 || true
# Which of them did build, asked now, before anything runs: a build asked for later would
# build whatever the tree holds by then.
unbuilt=" "
for name in "${targets[@]}"; do
  cmake --build --preset release --target "$name" >/dev/null 2>&1 || unbuilt+="$name "
done

out="$(mktemp -d)"
xvfb_pid=""
window_pid=""
cleanup() {
  if [ -n "$window_pid" ]; then kill "$window_pid" 2>/dev/null || true; fi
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
failures=0
# The game's window under Xvfb played through level 50 in real time (scripts/window-bench.sh,
# on a display of its own, about ten minutes): started beside the benchmark executables, which
# each use one core, and waited for at the end. Its figures are read as bench_window's.
if [ -f scripts/window-bench.sh ] && { [ -z "$only" ] || [[ bench_window == *"$only"* ]]; }; then
  echo "bench: bench_window (scripts/window-bench.sh, in the background)"
  cut -d' ' -f1 /proc/loadavg > "$out/bench_window.load"
  bash scripts/window-bench.sh --game build/release/inkroll --out "$out/bench_window.json" >"$out/window.log" 2>&1 &
  window_pid=$!
fi
for name in "${targets[@]}"; do
  [[ "$name" == bench_* ]] || continue
  exe="build/release/bench/$name"
  if [ -n "$only" ] && [[ "$name" != *"$only"* ]]; then continue; fi
  echo "bench: $name"
  cut -d' ' -f1 /proc/loadavg > "$out/$name.load"
  if [[ "$unbuilt" == *" $name "* ]]; then
    echo "failed: not built" > "$out/$name.failed"
    echo "bench: $name failed: not built" >&2
    failures=$((failures + 1))
    continue
  fi
  status=0
  if [ "$name" = bench_startup ] && [ -n "$display" ]; then
    DISPLAY="$display" "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null || status=$?
  else
    env -u DISPLAY "$exe" --benchmark_out="$out/$name.json" --benchmark_out_format=json >/dev/null || status=$?
  fi
  cut -d' ' -f1 /proc/loadavg >> "$out/$name.load"
  if [ "$status" -ne 0 ]; then
    echo "failed: exit $status" > "$out/$name.failed"
    echo "bench: $name failed: exit $status (what it measured before is kept)" >&2
    failures=$((failures + 1))
  fi
done

if [ -n "$window_pid" ]; then
  status=0
  wait "$window_pid" || status=$?
  window_pid=""
  cut -d' ' -f1 /proc/loadavg >> "$out/bench_window.load"
  if [ "$status" -ne 0 ]; then
    echo "failed: exit $status" > "$out/bench_window.failed"
    echo "bench: bench_window failed: exit $status (scripts/window-bench.sh said: $(tail -n 1 "$out/window.log"))" >&2
    failures=$((failures + 1))
  fi
fi

python3 scripts/bench-page.py "$out" "$root/docs/performance.md" "$root/bench/page.md" "$root/bench/goals.json" "$only"
if [ -z "$only" ] && [ "$web" = yes ]; then bash scripts/web-bench.sh; fi
if [ "$failures" -gt 0 ]; then
  echo "bench: $failures benchmark executables failed (see docs/performance.md)" >&2
  exit 1
fi
