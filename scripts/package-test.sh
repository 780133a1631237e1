#!/usr/bin/env bash
# Builds the Debian package from a build folder (build/debug by default), installs it into a
# scratch root with dpkg-deb, and starts the installed game headless as a user would: by
# name through PATH, with no setting pointing at the assets, a home folder of its own. The
# game must find its assets in the installed share/inkroll/assets and keep its save in the
# user's data folder. `cmake --install` into a scratch prefix gets the same check.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
cmake --build "$build" --target inkroll inkroll_assets >/dev/null
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/inkroll_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package-test: $*" >&2
  exit 1
}

# starts PREFIX/bin/inkroll headless with a fresh home and checks where things went.
start_installed() {
  local prefix=$1 home="$scratch/home-$2"
  mkdir -p "$home"
  local line
  line=$(env -i HOME="$home" PATH="$prefix/bin:/usr/bin:/bin" inkroll --headless --frames 120 2>"$scratch/err") ||
    fail "the game installed in $prefix did not start: $(cat "$scratch/err")"
  # A missing asset (font, sound, text) is logged as an error.
  if grep -q "error" "$scratch/err"; then fail "the installed game reported: $(grep error "$scratch/err")"; fi
  [[ "$line" == *'"scene":'* ]] || fail "unexpected output from the installed game: $line"
  [ -f "$home/.local/share/inkroll/inkroll-prefs.sqlite3" ] || fail "no save in the user's data folder"
  echo "package-test: $2: $line"
}

dpkg-deb -x "$deb" "$scratch/root"
for f in usr/bin/inkroll usr/share/inkroll/assets/Fonts/NotoSans-Regular.ttf \
  usr/share/inkroll/assets/L10n/English.txt usr/share/inkroll/assets/Audio/Main.ogg usr/share/inkroll/assets/Audio/Active.wav \
  usr/share/applications/inkroll.desktop usr/share/icons/hicolor/scalable/apps/inkroll.svg; do
  [ -e "$scratch/root/$f" ] || fail "the package lacks /$f"
done
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libsdl2* ]] || fail "the package does not depend on SDL2: $depends"
start_installed "$scratch/root/usr" deb

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
start_installed "$scratch/prefix" install
echo "package-test: $(basename "$deb") installs and starts"
