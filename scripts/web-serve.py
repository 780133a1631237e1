#!/usr/bin/env python3
"""Serves the web build (build/web/ by default) on 127.0.0.1 with the headers it needs.

    scripts/web-serve.py [--port N] [--dir DIR] [--log FILE]

Prints the address on its first line, then serves until stopped. Port 0 (the default)
takes a free one. The headers: the manifest as application/manifest+json, and the files
that name a build (the page, its script, the service worker) revalidated on every visit,
so a new build is found on the next one. With --log, a line per answer goes to FILE:
"path status bytes" (the bytes of the body sent), which the benchmark sums into the
download of a visit.
"""
import argparse
import functools
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }
    revalidated = {"/", "/index.html", "/inkroll.js", "/sw.js", "/manifest.webmanifest"}

    log_file = None
    status = 0
    length = 0

    def send_response(self, code, message=None):
        self.status, self.length = code, 0
        super().send_response(code, message)

    def send_header(self, keyword, value):
        if keyword.lower() == "content-length" and self.command != "HEAD":
            self.length = int(value)
        super().send_header(keyword, value)

    def end_headers(self):
        path = self.path.split("?", 1)[0]
        if path in self.revalidated:
            self.send_header("Cache-Control", "no-cache")
        self.send_header("X-Content-Type-Options", "nosniff")
        super().end_headers()
        if self.log_file:
            with open(self.log_file, "a") as log:
                log.write(f"{path} {self.status} {self.length}\n")

    def log_message(self, format, *args):  # quiet: the tests read the browser's console
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "..", "build", "web"))
    parser.add_argument("--log", help="a line per answer: path, status, bytes of the body")
    args = parser.parse_args()
    Handler.log_file = args.log
    if not os.path.isfile(os.path.join(args.dir, "index.html")):
        sys.exit(f"web-serve: no web build in {args.dir} (scripts/web.sh --build makes it)")
    handler = functools.partial(Handler, directory=args.dir)
    with http.server.ThreadingHTTPServer(("127.0.0.1", args.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
