#!/usr/bin/env bash
# The level loop on a real device short of room: a tmpfs of 1 MiB that this script mounts
# (as root) on a folder of its own and removes at the end. Two cases, each on a fresh save:
#   nearly-full   64 KiB free from the start: the loop plays PLAYS levels; what it ended with
#                 against what the save file holds once it closed
#   room-later    a first session of one play with room; then the device is filled to the
#                 last byte and a session plays PLAYS levels; the room comes back only after
#                 it closed, and the next launch writes what it kept into the file as it
#                 opens (read from the file before that launch's first play ends)
# One line per case: the loop's coins and level and the file's. Needs root, sqlite3 and a
# built game.
#   scripts/full-disk.sh [BINARY] [PLAYS]    (build/release/inkroll, 30 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
binary="${1:-build/release/inkroll}"
plays="${2:-30}"
if [ ! -x "$binary" ]; then
  echo "full-disk: no game at $binary (build it first)" >&2
  exit 1
fi
if [ "$(id -u)" != 0 ]; then
  echo "full-disk: mounting the small device needs root" >&2
  exit 1
fi
work="$(mktemp -d /tmp/inkroll-full-disk-XXXXXX)"
disk="$work/disk"
mkdir -p "$disk"
cleanup() {
  umount "$disk" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mount_disk() {
  umount "$disk" 2>/dev/null || true
  mount -t tmpfs -o size=1m,mode=0700 tmpfs "$disk"
  mkdir -p "$disk/save"
}
# Fills the device until $1 bytes are free (0: until nothing more goes in).
leave_free() {
  local free
  free=$(df -B1 --output=avail "$disk" | tail -1 | tr -d ' ')
  if [ "$1" -gt 0 ]; then
    dd if=/dev/zero of="$disk/filler" bs=4096 count=$(((free - $1) / 4096)) status=none
  else
    dd if=/dev/zero of="$disk/filler" bs=4096 status=none 2>/dev/null || true
  fi
}
# The saved "TotalCoin" and "Level" in the file, as another program reads them (on a full
# device only the main file can be read: its journal's index cannot be made).
in_file() {
  local uri="file:$disk/save/inkroll-prefs.sqlite3"
  [ "${1:-}" = full ] && uri="$uri?immutable=1"
  sqlite3 "$uri" \
    "SELECT coalesce((SELECT value FROM prefs WHERE key='TotalCoin'),'none') || ' coins, level ' ||
            coalesce((SELECT value FROM prefs WHERE key='Level'),'none');" 2>/dev/null || echo "unreadable"
}
# The loop's last line: the coins and level it left.
summary() {
  tail -1 "$1" | sed -E 's/.*"coins":([0-9]+),"level":([0-9]+).*/\1 coins, level \2/'
}
play() {
  local out="$1"
  shift
  "$binary" --headless --autoplay --save-dir "$disk/save" "$@" >"$out" 2>>"$work/log"
}

mount_disk
leave_free $((64 * 1024))
play "$work/nearly-full" --levels "$plays" --seed 1
echo "nearly-full: 64 KiB free, $plays plays: the game ended with $(summary "$work/nearly-full"); the file holds $(in_file); $(($(df -B1 --output=avail "$disk" | tail -1) / 1024)) KiB still free"

mount_disk
play "$work/first" --levels 1 --seed 1
leave_free 0
play "$work/room-later" --levels "$plays" --seed 2
held="$(in_file full)"
rm -f "$disk/filler"
# The next launch: the file's first change is what it carried in at start.
play "$work/next" --levels 1 --seed 3 &
next="$held"
for _ in $(seq 1 500); do
  next="$(in_file)"
  [ "$next" != "$held" ] && break
  sleep 0.01
done
wait
echo "room-later: full to the last byte, $plays plays: the game ended with $(summary "$work/room-later"); the file held $held while full; the next launch with room wrote $next into it as it opened"
grep PREFS "$work/log" | sort | uniq -c | sed 's/^/  /'
