#!/usr/bin/env bash
# Checks of the source tree itself, before anything is built (a few seconds):
#  - no two tracked paths differ only in case (a clone on a case-insensitive file system,
#    as macOS and Windows have by default, would keep only one of them);
#  - every tracked C++ file is formatted as .clang-format says (clang-format --dry-run).
# Prints each fault on a line of its own and exits 1 if there is any.
set -uo pipefail
cd "$(dirname "$0")/.."

status=0

collisions=$(git ls-files | sort -f | uniq -Di)
if [ -n "$collisions" ]; then
  echo "check-tree: these paths differ only in case; rename one of each:" >&2
  echo "$collisions" | sed 's/^/  /' >&2
  status=1
fi

formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "check-tree: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
unformatted=$("$formatter" --dry-run "${sources[@]}" 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: warning' | cut -d: -f1 | sort -u)
if [ -n "$unformatted" ]; then
  echo "check-tree: not formatted as .clang-format says (run: $formatter -i FILE):" >&2
  echo "$unformatted" | sed 's/^/  /' >&2
  status=1
fi

if [ "$status" -eq 0 ]; then
  echo "check-tree: no paths that differ only in case; ${#sources[@]} C++ files formatted"
fi
exit "$status"
