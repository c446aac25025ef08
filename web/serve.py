#!/usr/bin/env python3
"""Serves the web build and the songs' bucket on loopback, cross-origin isolated.

The game's threads share memory, which a browser allows only on a page served with
Cross-Origin-Opener-Policy: same-origin and Cross-Origin-Embedder-Policy: require-corp.
Usage: serve.py SITE_DIR BUCKET_DIR [--port N] (0: any free port; the address is printed)."""
import argparse
import functools
import http.server
import os
import sys


class IsolatedHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}

    def __init__(self, *args, site, bucket, **kwargs):
        self.site = site
        self.bucket = bucket
        super().__init__(*args, directory=site, **kwargs)

    def translate_path(self, path):
        # /bucket/... comes from the songs' bucket, everything else from the site.
        clean = path.split('?', 1)[0].split('#', 1)[0]
        if clean == '/bucket' or clean.startswith('/bucket/'):
            inner = super().translate_path(clean[len('/bucket'):] or '/')
            return os.path.join(self.bucket, os.path.relpath(inner, self.site))
        return super().translate_path(path)

    def end_headers(self):
        self.send_header('Cross-Origin-Opener-Policy', 'same-origin')
        self.send_header('Cross-Origin-Embedder-Policy', 'require-corp')
        self.send_header('Cross-Origin-Resource-Policy', 'same-origin')
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, format, *args):
        if os.environ.get('TARVELLE_SERVE_LOG'):
            super().log_message(format, *args)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('site')
    parser.add_argument('bucket')
    parser.add_argument('--port', type=int, default=8080)
    options = parser.parse_args()
    handler = functools.partial(IsolatedHandler, site=os.path.abspath(options.site),
                                bucket=os.path.abspath(options.bucket))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', options.port), handler)
    print(f'http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
