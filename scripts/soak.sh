#!/usr/bin/env bash
# The soak: the bot plays LEVELS (500) consecutive levels through the whole level loop
# (`--levels`: the title, the run, the run-end panels, the next map) with the shopper and
# every rewarded ad (`--shop --watch-ads`), once on each ad network (network A under English,
# network B under Chinese), each in one process of the sanitizer build; the two run side by
# side. Each process's resident memory is sampled every 50 plays. A run fails on a sanitizer
# report, on an exit code other than 0, on fewer plays than asked, or when memory grows by
# 10 % or more from the sample at play 50 to the last one. The result is written to
# docs/soak.md.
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
  cmake --build --preset asan -j "$(nproc)" --target inkroll inkroll_assets >/dev/null
fi

# A small quarantine: freed memory is held back for use-after-free checks, and the default
# 256 MiB of it would read as growth while it fills.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
networks=("A English" "B Chinese")

# One network's soak: its plays into $out/plays.jsonl, then its exit code and seconds.
soak() {
  local out="$1" language="$2"
  rm -rf "$out"
  mkdir -p "$out"
  local start code
  start=$(date +%s)
  set +e
  "$build/inkroll" --headless --autoplay --levels "$levels" --seed "$seed" --shop --watch-ads \
    --language "$language" --save-dir "$out/save" >"$out/plays.jsonl" 2>"$out/stderr.log"
  code=$?
  set -e
  echo "$code $(($(date +%s) - start))" >"$out/status"
}

for n in "${networks[@]}"; do
  set -- $n
  soak "build/soak-${levels}-${seed}-$1" "$2" &
done
wait

verdict=passed
tables=()
# Every play's line carries the process's resident memory as that play ended ("resident_kib"),
# so the samples come from the lines, the one after the last play included.
for n in "${networks[@]}"; do
  set -- $n
  network=$1
  out="build/soak-${levels}-${seed}-$network"
  read -r code seconds <"$out/status"
  plays=$(grep -c '"outcome"' "$out/plays.jsonl" || true)
  finished=$(grep -c '"outcome":"finished"' "$out/plays.jsonl" || true)
  died=$(grep -c '"outcome":"died"' "$out/plays.jsonl" || true)
  timed=$(grep -c '"outcome":"timed out"' "$out/plays.jsonl" || true)
  ads=$(grep -o '"ads_watched":[0-9]*' "$out/plays.jsonl" | awk -F: '{ s += $2 } END { print s + 0 }')
  summary=$(tail -n 1 "$out/plays.jsonl")
  reports=$(grep -cE "ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:" "$out/stderr.log" || true)
  samples=()
  while read -r p kib; do samples+=("$p $kib"); done < <(grep '"outcome"' "$out/plays.jsonl" |
    awk -v every="$every" '{ if (NR % every == 0 && match($0, /"resident_kib":[0-9]+/))
      print NR, substr($0, RSTART + 15, RLENGTH - 15) }')
  first=0
  last=0
  if [ ${#samples[@]} -gt 0 ]; then
    first=$(echo "${samples[0]}" | cut -d' ' -f2)
    last=$(echo "${samples[${#samples[@]} - 1]}" | cut -d' ' -f2)
  fi
  growth=$(awk -v a="$first" -v b="$last" 'BEGIN { if (a > 0) printf "%.1f", (b - a) * 100 / a; else print "n/a" }')
  result=passed
  if [ "$code" -ne 0 ] || [ "$reports" -ne 0 ] || [ "$plays" -lt "$levels" ]; then result=failed; fi
  if [ "$growth" = n/a ] || awk -v g="$growth" 'BEGIN { exit !(g >= 10) }'; then result=failed; fi
  [ "$result" = passed ] || verdict=failed
  table="### Network $network ($2)"$'\n\n'
  table+="$seconds s wall, exit code $code: **$result**. Last line: \`$summary\`"$'\n\n'
  table+="| plays | finished | died | timed out | ads watched | sanitizer reports | growth from play $every |"$'\n'
  table+="|---|---|---|---|---|---|---|"$'\n'
  table+="| $plays | $finished | $died | $timed | $ads | $reports | $growth % |"$'\n\n'
  table+="| after play | resident memory |"$'\n'
  table+="|---|---|"$'\n'
  for s in "${samples[@]+"${samples[@]}"}"; do
    set -- $s
    table+="| $1 | $(awk -v k="$2" 'BEGIN { printf "%.1f MiB", k / 1024 }') |"$'\n'
  done
  tables+=("$table")
done

{
  echo "# Soak"
  echo
  echo "\`scripts/soak.sh\` plays $levels consecutive levels through the whole level loop with the"
  echo "shopper and every rewarded ad (\`--shop --watch-ads\`), once on each ad network, each in one"
  echo "process of the sanitizer build (address and undefined-behaviour sanitizers, leak check at"
  echo "exit, a 16 MiB quarantine), and samples its resident memory every $every plays. The goal:"
  echo "no sanitizer report, every play played, and less than 10 % growth from play $every to the"
  echo "last sample."
  echo
  echo "Last run: $(date -u +%Y-%m-%d), seed $seed: **$verdict**."
  echo
  for t in "${tables[@]}"; do printf '%s\n' "$t"; done
} >docs/soak.md
cat docs/soak.md
[ "$verdict" = passed ]
