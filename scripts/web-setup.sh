#!/usr/bin/env bash
# Installs what the web build and its browser test need, beside scripts/setup.sh's packages:
# emscripten (Debian's, 3.1.6), Ninja and tclsh for the libraries' builds, HarfBuzz's
# hb-subset for the fonts, Debian's Chromium and Node.js for the test, the deb-src lines
# for apt-get source (the same archive as the deb lines), and the test's npm packages from
# the npm registry, as tests/web/package-lock.json pins them.
# Non-interactive and idempotent: when everything is present it only checks and returns.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten ninja-build tcl libharfbuzz-bin chromium)
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# Source packages come from the archive the binary ones do: a copy of its deb lines.
updated=0
if ! grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  src=/etc/apt/sources.list.d/debian.sources
  if [ -f "$src" ]; then
    echo "web-setup: adding the deb-src lines of $src"
    sed 's/^Types: deb$/Types: deb-src/' "$src" | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/inkroll-deb-src.sources >/dev/null
  elif [ -f /etc/apt/sources.list ]; then
    echo "web-setup: adding the deb-src lines of /etc/apt/sources.list"
    sed -n 's/^deb /deb-src /p' /etc/apt/sources.list | "${sudo_cmd[@]}" tee /etc/apt/sources.list.d/inkroll-deb-src.list >/dev/null
  else
    echo "web-setup: no apt sources found to take deb-src lines from" >&2
    exit 1
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  updated=1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "web-setup: installing ${missing[*]}"
  [ "$updated" -eq 1 ] || "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser test's packages (puppeteer-core, which downloads no browser).
if [ ! -f tests/web/node_modules/.package-lock.json ] ||
  ! cmp -s tests/web/package-lock.json tests/web/node_modules/.inkroll-lock; then
  echo "web-setup: installing the browser test's npm packages"
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
  cp tests/web/package-lock.json tests/web/node_modules/.inkroll-lock
fi
