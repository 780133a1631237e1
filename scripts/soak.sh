#!/usr/bin/env bash
# The soak: the bot plays consecutive levels through the whole level loop (`--levels`: the
# title, the run, the run-end panels, the next map) with the shopper and every rewarded ad
# (`--shop --watch-ads`), on each ad network (network A under English, network B under
# Chinese), in two builds: LEVELS (500) plays in the release build, the build players run,
# and SOAK_SANITIZER_LEVELS (LEVELS) in the sanitizer build of the `soak` preset (the asan
# preset's address and undefined-behaviour sanitizers on an optimised build, leak check at
# exit: the asan preset's unoptimised build took 27 s over a play of level 37, 8,700 frames,
# on a busy machine, and a play above level 50 runs about 40,000). The four processes run side by side, each on one thread, niced. Each
# process's resident memory is sampled every SOAK_EVERY (50) plays. A run fails on a
# sanitizer report, on an exit code other than 0, on fewer plays than asked, or when memory
# grows by 10 % or more from the sample at play 50 to the last one. The result is written to
# docs/soak.md.
#   scripts/soak.sh [LEVELS] [SEED]
# SOAK_RELEASE and SOAK_BUILD name a release and a sanitizer build folder to take the game
# from (already built, e.g. copies, so that the tree can be rebuilt while the soak runs);
# unset, build/release and build/soak are built here. SOAK_COMMIT names the commit they were
# built from (default: this tree's HEAD). SOAK_KEEP=1 keeps the runs an earlier soak of the
# same settings finished (their folder holds its status) and plays only the others.
set -euo pipefail
cd "$(dirname "$0")/.."
levels="${1:-500}"
seed="${2:-1}"
sanitizer_levels="${SOAK_SANITIZER_LEVELS:-$levels}"
every="${SOAK_EVERY:-50}"
release="${SOAK_RELEASE:-build/release}"
sanitizer="${SOAK_BUILD:-build/soak}"
commit="${SOAK_COMMIT:-$(git rev-parse --short HEAD)}"
if [ -z "${SOAK_RELEASE:-}" ] || [ -z "${SOAK_BUILD:-}" ]; then bash scripts/setup.sh; fi
for preset in release soak; do
  if [ "$preset" = release ] && [ -n "${SOAK_RELEASE:-}" ]; then continue; fi
  if [ "$preset" = soak ] && [ -n "${SOAK_BUILD:-}" ]; then continue; fi
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)" --target inkroll inkroll_assets >/dev/null
done

# A small quarantine: freed memory is held back for use-after-free checks, and the default
# 256 MiB of it would read as growth while it fills.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# build name, its folder, its plays; network, language.
runs=("release $release $levels A English" "release $release $levels B Chinese"
  "sanitizer $sanitizer $sanitizer_levels A English" "sanitizer $sanitizer $sanitizer_levels B Chinese")

# One run: its plays into $out/plays.jsonl, then its exit code and seconds into $out/status.
soak() {
  local out="$1" game="$2" plays="$3" language="$4"
  rm -rf "$out"
  mkdir -p "$out"
  local start code
  start=$(date +%s)
  set +e
  nice "$game/inkroll" --headless --autoplay --levels "$plays" --seed "$seed" --shop --watch-ads \
    --language "$language" --save-dir "$out/save" >"$out/plays.jsonl" 2>"$out/stderr.log"
  code=$?
  set -e
  echo "$code $(($(date +%s) - start))" >"$out/status"
}

for r in "${runs[@]}"; do
  set -- $r
  out="build/soak-$1-$3-${seed}-$4"
  if [ "${SOAK_KEEP:-0}" = 1 ] && [ -f "$out/status" ]; then continue; fi
  soak "$out" "$2" "$3" "$5" &
done
wait

verdict=passed
tables=()
# Every play's line carries the process's resident memory as that play ended ("resident_kib"),
# so the samples come from the lines, the one after the last play included.
for r in "${runs[@]}"; do
  set -- $r
  kind=$1 asked=$3 network=$4 language=$5
  out="build/soak-$kind-$asked-${seed}-$network"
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
  if [ "$code" -ne 0 ] || [ "$reports" -ne 0 ] || [ "$plays" -lt "$asked" ]; then result=failed; fi
  if [ "$growth" = n/a ] || awk -v g="$growth" 'BEGIN { exit !(g >= 10) }'; then result=failed; fi
  [ "$result" = passed ] || verdict=failed
  table="### The $kind build, network $network ($language)"$'\n\n'
  table+="$asked plays asked, $seconds s wall, exit code $code: **$result**. Last line: \`$summary\`"$'\n\n'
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
  echo "\`scripts/soak.sh\` plays consecutive levels through the whole level loop with the shopper"
  echo "and every rewarded ad (\`--shop --watch-ads\`), on each ad network, in two builds: $levels"
  echo "plays in the release build and $sanitizer_levels in the sanitizer build (the \`soak\` preset: address"
  echo "and undefined-behaviour sanitizers on an optimised build, leak check at exit, a 16 MiB"
  echo "quarantine), four processes side by side, each on one thread. It samples each process's"
  echo "resident memory every $every plays."
  echo "The goal: no sanitizer report, every play played, and less than 10 % growth from play"
  echo "$every to the last sample."
  echo
  echo "Last run: $(date -u +%Y-%m-%d), seed $seed, the game built from commit \`$commit\`: **$verdict**."
  echo
  for t in "${tables[@]}"; do printf '%s\n' "$t"; done
} >docs/soak.md
cat docs/soak.md
[ "$verdict" = passed ]
