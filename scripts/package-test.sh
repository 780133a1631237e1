#!/usr/bin/env bash
# Builds the Debian packages (inkroll and inkroll-data) from a build folder (build/debug by
# default) and checks them as Debian and a user would:
#   - lintian, pedantic and with its informational tags, prints nothing (hardening, stripping,
#     the changelog, the copyright file, the manual page and the description are among its
#     checks); appstreamcli validates the metainfo and desktop-file-validate the desktop entry;
#   - the two packages together are at most 25 MB;
#   - the fonts are links into the font packages the data package depends on, and the
#     manual page lists every option `--help` does;
#   - installed into a scratch root with dpkg-deb (the font packages' files standing in for
#     those packages), the game starts headless as a user starts it: by name through PATH,
#     with no setting pointing at the assets and a home folder of its own. It must find its
#     assets in the installed share/inkroll/assets and keep its save in the user's data
#     folder. `cmake --install` into a scratch prefix gets the same start.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build/debug}"
# The most the two packages may weigh together, in bytes.
max_bytes=$((25 * 1000 * 1000))

cmake --build "$build" --target inkroll inkroll_assets >/dev/null
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/package/inkroll_*.deb)
data_deb=$(ls "$build"/package/inkroll-data_*.deb)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "package-test: $*" >&2
  exit 1
}

# starts PREFIX/BINDIR/inkroll headless with a fresh home and checks where things went.
start_installed() {
  local prefix=$1 bindir=$2 name=$3 home="$scratch/home-$3"
  mkdir -p "$home"
  local line
  line=$(env -i HOME="$home" PATH="$prefix/$bindir:/usr/bin:/bin" inkroll --headless --frames 120 2>"$scratch/err") ||
    fail "the game installed in $prefix did not start: $(cat "$scratch/err")"
  # A missing asset (font, sound, text) is logged as an error.
  if grep -q "error" "$scratch/err"; then fail "the installed game reported: $(grep error "$scratch/err")"; fi
  [[ "$line" == *'"scene":'* ]] || fail "unexpected output from the installed game: $line"
  [ -f "$home/.local/share/inkroll/inkroll-prefs.sqlite3" ] || fail "no save in the user's data folder"
  echo "package-test: $name: $line"
}

# Debian's checks. lintian's informational tags include the hardening ones.
lintian_out=$(lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb" "$data_deb" 2>"$scratch/lintian-err") ||
  fail "lintian failed: $lintian_out $(grep -v "root privileges" "$scratch/lintian-err" || true)"
[ -z "$lintian_out" ] || fail "lintian reports: $lintian_out"

bytes=$(($(stat -c %s "$deb") + $(stat -c %s "$data_deb")))
[ "$bytes" -le "$max_bytes" ] || fail "the packages weigh $bytes bytes, more than $max_bytes"

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
dpkg-deb -x "$data_deb" "$root"
# lintian checks PIE, RELRO, immediate binding and fortified functions; not the stack protector.
symbols=$(readelf --dyn-syms -W "$root/usr/games/inkroll")
[[ "$symbols" == *__stack_chk_fail* ]] || fail "the executable was built without the stack protector"
for f in usr/games/inkroll usr/share/inkroll/assets/L10n/English.txt usr/share/inkroll/assets/Audio/Main.ogg \
  usr/share/inkroll/assets/Audio/Active.wav usr/share/applications/inkroll.desktop \
  usr/share/metainfo/org.inkroll.inkroll.metainfo.xml usr/share/man/man6/inkroll.6.gz \
  usr/share/doc/inkroll/copyright usr/share/doc/inkroll/changelog.Debian.gz \
  usr/share/doc/inkroll-data/copyright usr/share/doc/inkroll-data/changelog.Debian.gz \
  usr/share/icons/hicolor/scalable/apps/inkroll.svg; do
  [ -e "$root/$f" ] || fail "the packages lack /$f"
done
for size in 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/inkroll.png"
  [ "$(identify -format %wx%h "$icon" 2>/dev/null)" = "${size}x${size}" ] || fail "no ${size}x${size} icon at $icon"
done
desktop-file-validate "$root/usr/share/applications/inkroll.desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net --pedantic --explain "$root/usr/share/metainfo/org.inkroll.inkroll.metainfo.xml" \
  >"$scratch/appstream" 2>&1 || fail "appstreamcli refuses the metainfo: $(cat "$scratch/appstream")"
if grep -q -E "^[EWIP]: " "$scratch/appstream"; then fail "appstreamcli reports: $(cat "$scratch/appstream")"; fi
# Its screenshots are pictures of docs/images, of the size it states.
shots=$(grep -o -E '<image type="source" width="[0-9]+" height="[0-9]+">[^<]*' "$root/usr/share/metainfo/org.inkroll.inkroll.metainfo.xml" |
  sed -E 's#.*width="([0-9]+)" height="([0-9]+)">.*/([^/]+)$#\3 \1x\2#') || fail "the metainfo names no screenshot"
while read -r name size; do
  [ "$(identify -format %wx%h "docs/images/$name" 2>/dev/null)" = "$size" ] ||
    fail "the metainfo's screenshot $name is not a $size picture in docs/images"
done <<<"$shots"

depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libsdl2* && "$depends" == *inkroll-data* ]] || fail "the game's dependencies lack SDL2 or its data: $depends"
data_depends=$(dpkg-deb -f "$data_deb" Depends)
fonts="$root/usr/share/inkroll/assets/Fonts"
for link in "$fonts"/*; do
  [ -L "$link" ] || fail "$(basename "$link") is a copy, not a link to the font package's file"
  target=$(realpath -m "/usr/share/inkroll/assets/Fonts/$(readlink "$link")")
  owner=$(dpkg-query -S "$target" 2>/dev/null | cut -d: -f1) || fail "no installed package holds $target"
  [[ ", $data_depends," == *", $owner,"* ]] || fail "$target is in $owner, which inkroll-data does not depend on"
done
# The font packages, as if installed beside the game in the scratch root.
ln -s /usr/share/fonts "$root/usr/share/fonts"

# The manual: man reads it without a warning, and it names every option --help lists.
zcat "$root/usr/share/man/man6/inkroll.6.gz" >"$scratch/inkroll.6"
manual=$(LC_ALL=C.UTF-8 MANWIDTH=100 man --warnings -E UTF-8 -l -Tutf8 "$scratch/inkroll.6" 2>"$scratch/man-err" | col -b)
[ ! -s "$scratch/man-err" ] || fail "man warns about inkroll(6): $(cat "$scratch/man-err")"
options=$("$root/usr/games/inkroll" --help | grep -o -E '^  -[-a-z]+') || fail "--help lists no options"
for option in $options; do
  grep -q -E "^ +$option( |$)" <<<"$manual" || fail "the manual page lacks $option"
done

start_installed "$root/usr" games deb

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
start_installed "$scratch/prefix" bin install
echo "package-test: $(basename "$deb") and $(basename "$data_deb") ($bytes bytes) pass lintian, install and start"
