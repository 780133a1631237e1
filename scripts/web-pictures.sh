#!/usr/bin/env bash
# Pictures of the web build played in headless Chromium as a phone, the browser's language
# English, Chinese and Arabic: the title and a run each, into docs/images/web-*.png
# (tests/web/web-pictures.js). Builds the site first (scripts/web.sh --build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/web.sh --build -j "${JOBS:-6}" >/dev/null
source scripts/web-server.sh
start_web_server
NODE_PATH="$PWD/tests/web/node_modules" node tests/web/web-pictures.js "$url" docs/images
