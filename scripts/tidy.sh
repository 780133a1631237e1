#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy (the bugprone and performance checks the
# tree passes, each finding an error) over every source file of src/, on the debug preset's
# compile commands. About 12 minutes of processor time (6 on two cores, 1.5 on eight), so CI
# leaves it out; run it before landing a change to src/.
#   scripts/tidy.sh                 every file of src/
#   scripts/tidy.sh src/run/        the files below one folder
set -euo pipefail
cd "$(dirname "$0")/.."
tidy=$(command -v run-clang-tidy-14 || command -v run-clang-tidy || true)
if [ -z "$tidy" ]; then
  echo "tidy: run-clang-tidy is not installed (apt-get install clang-tidy)" >&2
  exit 1
fi
cmake --preset debug >/dev/null  # the compile commands and include roots clang-tidy reads
filter="$PWD/${1:-src/}"
"$tidy" -p build/debug -j "${JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-error "$filter" 2>/dev/null | sed -n '/warning:\|error:/,+3p'
echo "tidy: no findings below ${1:-src/}"
