#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs each for SECONDS (30 by
# default) from its corpus in fuzz/corpus/<name>/. New inputs go to build/fuzz/corpus/<name>/
# (the repository's corpus is only read); a crash leaves its input in build/fuzz/crashes/
# and fails the script. To keep a crash as a test, fix it and copy the input into
# fuzz/corpus/<name>/ with a name that says what it was.
#   scripts/fuzz.sh            every target, 30 s each
#   scripts/fuzz.sh 600 prefs_open   one target for ten minutes
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"
# Every target the build made (fuzz/CMakeLists.txt is the one list), or those named.
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in build/fuzz/fuzz/fuzz_*; do
    [ -x "$binary" ] && targets+=("${binary#build/fuzz/fuzz/fuzz_}")
  done
  if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz: the build made no fuzz target in build/fuzz/fuzz/" >&2
    exit 1
  fi
fi
mkdir -p build/fuzz/crashes
for name in "${targets[@]}"; do
  binary="build/fuzz/fuzz/fuzz_${name}"
  if [ ! -x "$binary" ]; then
    echo "fuzz ${name}: no such target (${binary} was not built)" >&2
    exit 1
  fi
  mkdir -p "build/fuzz/corpus/${name}"
  extra=()
  # Refused command lines print a line each; keep the run's output readable.
  if [ "$name" = command_line ]; then extra=(-close_fd_mask=2); fi
  echo "== fuzz ${name} (${seconds} s)"
  log="build/fuzz/${name}.log"
  status=0
  "$binary" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/crashes/${name}-" -print_final_stats=1 "${extra[@]}" \
    "build/fuzz/corpus/${name}" "fuzz/corpus/${name}" >"$log" 2>&1 || status=$?
  grep -E "^(#[0-9]+ +DONE|==[0-9]+==|SUMMARY|stat::number_of_executed_units|artifact)" "$log" || true
  if [ "$status" -ne 0 ]; then
    echo "fuzz ${name}: exited with status ${status} (its output: ${log}; a crash's input: build/fuzz/crashes/)" >&2
    exit 1
  fi
  if ls "build/fuzz/crashes/${name}-"* >/dev/null 2>&1; then
    echo "fuzz ${name}: a crash was found; its input is in build/fuzz/crashes/" >&2
    exit 1
  fi
done
echo "fuzz: ${#targets[@]} targets ran without a crash"
