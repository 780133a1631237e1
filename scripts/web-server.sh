# Sourced by the scripts that drive the web build in a browser (web-test.sh, web-bench.sh,
# web-pictures.sh): serves a site on a free port of 127.0.0.1 in the background, and when
# the script exits stops it and removes the scratch folder it made.
#
#   start_web_server [web-serve.py arguments...]
# sets `server` (its process) and `url` (the address it printed); `work` is a scratch
# folder of the caller's, made on sourcing.
work="$(mktemp -d)"
server=""
stop_web_server() {
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap stop_web_server EXIT

start_web_server() {
  local out="$work/server.out"
  python3 scripts/web-serve.py --port 0 "$@" >"$out" 2>&1 &
  server=$!
  for _ in $(seq 50); do
    [ -s "$out" ] && break
    sleep 0.1
  done
  url=$(head -n 1 "$out")
  if [[ "$url" != http://* ]]; then
    echo "the web server did not start: $(cat "$out")" >&2
    return 1
  fi
}
