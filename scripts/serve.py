#!/usr/bin/env python3
"""Serves a folder over HTTP as a static host does: each file as it is, or
compressed with gzip for a client that accepts it (Content-Encoding: gzip,
and Vary: Accept-Encoding so that caches keep both), each with its ETag and
Last-Modified, and 304 Not Modified for a request that has it already
(If-None-Match, else If-Modified-Since), so that a file is sent once to a
browser that keeps it. Used by scripts/web.

    serve.py [--host ADDRESS] [--port N] FOLDER

ADDRESS is 127.0.0.1 by default, so that only this machine can play; 0.0.0.0
(or ::) lets a phone on the same network. Port 0 takes a free one; the line
that says where the site is served comes once the socket is bound.
"""
import argparse
import email.utils
import functools
import gzip
import http.server
import io
import os
import socket
import sys

# What gzip shrinks: text, and the WebAssembly module; images are packed.
compressible = {'.html', '.js', '.css', '.json', '.webmanifest', '.wasm', '.txt', '.svg', '.map'}


def accepts_gzip(header):
    """Whether an Accept-Encoding header accepts gzip (a q of 0 refuses it)."""
    for part in (header or '').split(','):
        coding, _, params = part.strip().partition(';')
        if coding.strip().lower() not in ('gzip', 'x-gzip', '*'):
            continue
        quality = params.strip().lower()
        if quality.startswith('q='):
            try:
                return float(quality[2:]) > 0
            except ValueError:
                return False
        return True
    return False


def etag(stat, packed):
    """The file's version as the server tells it: its size and time, and
    whether gzip packed it (the two encodings are different bodies)."""
    return f'"{stat.st_size:x}-{stat.st_mtime_ns:x}{"-gzip" if packed else ""}"'


def unchanged(headers, tag, mtime):
    """Whether a conditional request already has this version: If-None-Match
    names its ETag (or *), or, without that, If-Modified-Since is not older
    than the file (to the second, as HTTP dates go)."""
    match = headers.get('If-None-Match')
    if match is not None:
        return match.strip() == '*' or tag in [t.strip().removeprefix('W/') for t in match.split(',')]
    since = headers.get('If-Modified-Since')
    if since is None:
        return False
    try:
        return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
    except (TypeError, ValueError, OverflowError):
        return False


class handler(http.server.SimpleHTTPRequestHandler):
    # The compressed files by path, kept while the file is unchanged.
    packed = {}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split('?')[0].endswith('/'):
            path = os.path.join(path, 'index.html')
        if not os.path.isfile(path):
            return super().send_head()
        stat = os.stat(path)
        gzipped = os.path.splitext(path)[1] in compressible and accepts_gzip(self.headers.get('Accept-Encoding'))
        self.vary = os.path.splitext(path)[1] in compressible
        self.tag = etag(stat, gzipped)
        if unchanged(self.headers, self.tag, stat.st_mtime):
            self.send_response(304)
            self.send_header('Last-Modified', self.date_time_string(stat.st_mtime))
            self.end_headers()
            return None
        if not gzipped:
            # The plain file, saying that another encoding would differ.
            return super().send_head()
        key = (path, stat.st_mtime_ns, stat.st_size)
        body = self.packed.get(path, (None, None))
        if body[0] != key:
            with open(path, 'rb') as f:
                body = (key, gzip.compress(f.read(), compresslevel=9, mtime=0))
            self.packed[path] = body
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body[1])))
        self.send_header('Last-Modified', self.date_time_string(stat.st_mtime))
        self.end_headers()
        return io.BytesIO(body[1])

    def end_headers(self):
        # Every answer for a file says its version, and whether another
        # encoding would differ.
        if getattr(self, 'tag', None):
            self.send_header('ETag', self.tag)
            self.tag = None
        if getattr(self, 'vary', False):
            self.send_header('Vary', 'Accept-Encoding')
            self.vary = False
        super().end_headers()


def main():
    parser = argparse.ArgumentParser(prog='serve.py')
    parser.add_argument('--host', default='127.0.0.1')
    parser.add_argument('--port', type=int, default=8000)
    parser.add_argument('folder')
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer
    if ':' in args.host:
        server = type('server6', (server,), {'address_family': socket.AF_INET6})
    try:
        httpd = server((args.host, args.port), functools.partial(handler, directory=args.folder))
    except (OSError, OverflowError) as e:
        sys.exit(f'scripts/web: cannot serve on {args.host} port {args.port}: {getattr(e, "strerror", None) or e}')
    host = f'[{args.host}]' if ':' in args.host else args.host
    print(f'guts is served on http://{host}:{httpd.server_address[1]}/ (Ctrl-C ends)', flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
