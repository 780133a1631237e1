#!/usr/bin/env bash
# The soak: the bot plays LEVELS (500) consecutive levels through the whole level loop
# (`--levels`: the title, the run, the run-end panels, the next map) in one process of the
# sanitizer build, and the process's resident memory is sampled every 50 plays. It fails on
# a sanitizer report, on an exit code other than 0, or when memory grows by 10 % or more
# from the sample at play 50 to the last one. Its result is written to docs/soak.md.
#   scripts/soak.sh [LEVELS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-500}"
seed="${2:-1}"
every="${SOAK_EVERY:-50}"
# SOAK_BUILD names another sanitizer build folder to take the game from (already built).
build="${SOAK_BUILD:-build/asan}"
if [ -z "${SOAK_BUILD:-}" ]; then
  bash scripts/setup.sh
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$(nproc)" --target inkroll >/dev/null
fi

out="build/soak-${levels}-${seed}"
rm -rf "$out"
mkdir -p "$out"
# A small quarantine: freed memory is held back for use-after-free checks, and the default
# 256 MiB of it would read as growth while it fills.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
start=$(date +%s)
# Every play's line carries the process's resident memory as that play ended ("resident_kib"),
# so the samples come from the lines, the one after the last play included.
set +e
"$build/inkroll" --headless --autoplay --levels "$levels" --seed "$seed" --save-dir "$out/save" \
  >"$out/plays.jsonl" 2>"$out/stderr.log"
code=$?
set -e
seconds=$(($(date +%s) - start))

plays=$(grep -c '"outcome"' "$out/plays.jsonl" || true)
finished=$(grep -c '"outcome":"finished"' "$out/plays.jsonl" || true)
died=$(grep -c '"outcome":"died"' "$out/plays.jsonl" || true)
timed=$(grep -c '"outcome":"timed out"' "$out/plays.jsonl" || true)
reports=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/stderr.log" || true)
samples=()
while read -r n kib; do samples+=("$n $kib"); done < <(grep '"outcome"' "$out/plays.jsonl" |
  awk -v every="$every" '{ if (NR % every == 0 && match($0, /"resident_kib":[0-9]+/))
    print NR, substr($0, RSTART + 15, RLENGTH - 15) }')
first=0
last=0
if [ ${#samples[@]} -gt 0 ]; then
  first=$(echo "${samples[0]}" | cut -d' ' -f2)
  last=$(echo "${samples[${#samples[@]} - 1]}" | cut -d' ' -f2)
fi
growth=$(awk -v a="$first" -v b="$last" 'BEGIN { if (a > 0) printf "%.1f", (b - a) * 100 / a; else print "n/a" }')

verdict=passed
if [ "$code" -ne 0 ] || [ "$reports" -ne 0 ] || [ "$plays" -lt "$levels" ]; then verdict=failed; fi
if [ "$growth" = n/a ] || awk -v g="$growth" 'BEGIN { exit !(g >= 10) }'; then verdict=failed; fi

{
  echo "# Soak"
  echo
  echo "\`scripts/soak.sh\` plays $levels consecutive levels through the whole level loop in one"
  echo "process of the sanitizer build (address and undefined-behaviour sanitizers, leak check at"
  echo "exit, a 16 MiB quarantine) and samples its resident memory every $every plays. The goal:"
  echo "no sanitizer report, and less than 10 % growth from play $every to the last sample."
  echo
  echo "Last run: $(date -u +%Y-%m-%d), seed $seed, $seconds s wall, exit code $code: **$verdict**."
  echo
  echo "| plays | finished | died | timed out | sanitizer reports | growth from play $every |"
  echo "|---|---|---|---|---|---|"
  echo "| $plays | $finished | $died | $timed | $reports | $growth % |"
  echo
  echo "| after play | resident memory |"
  echo "|---|---|"
  for s in "${samples[@]+"${samples[@]}"}"; do
    set -- $s
    echo "| $1 | $(awk -v k="$2" 'BEGIN { printf "%.1f MiB", k / 1024 }') |"
  done
} >docs/soak.md
cat docs/soak.md
[ "$verdict" = passed ]
