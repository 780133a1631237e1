#!/usr/bin/env bash
# Plays the README's first command as a newcomer does: a fresh clone of the committed tree,
# `./scripts/play.sh` itself (its setup and build steps, then the game, here headless for a
# few frames). Fails when the build prints a compiler warning or the game reports an error,
# such as a missing font, text table, sound or picture.
#   scripts/first-run-test.sh [CLONE_DIR]
# The clone (build/first-run by default) is kept, so that scripts/test.sh can make the
# package from the release build this made instead of building the game a second time.
# Uncommitted changes are not in the clone: commit first.
set -euo pipefail
cd "$(dirname "$0")/.."
clone="${1:-build/first-run}"
rm -rf "$clone"
git clone --quiet --no-hardlinks . "$clone"
log="$clone/first-run"
mkdir -p "$log"

fail() {
  echo "first-run-test: $*" >&2
  exit 1
}

# 150 frames: the loading screen's two seconds and the title's first sounds.
(cd "$clone" && env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy INKROLL_SAVE_DIR="$PWD/first-run/save" \
  ./scripts/play.sh --headless --frames 150 >first-run/out 2>first-run/err) ||
  fail "play.sh failed: $(tail -n 20 "$log/err")"
if grep -q "warning:" "$log/err" "$log/out"; then
  fail "the build warned: $(grep -h "warning:" "$log/err" "$log/out" | head -n 5)"
fi
if grep -q ": error:" "$log/err"; then
  fail "the game reported: $(grep ": error:" "$log/err" | head -n 5)"
fi
result=$(tail -n 1 "$log/out")
[[ "$result" == *'"scene":"Main"'* ]] || fail "the game did not reach the title: $result"
echo "first-run-test: a fresh clone builds with play.sh and starts with every asset: $result"
