#!/usr/bin/env python3
"""scripts/web's server on the loopback: a file compressed with gzip for a
client that accepts it, as it is for one that does not (or refuses gzip with
q=0), images never compressed, HEAD with the headers of GET and no body, a
file changed while it serves sent as it is now; each with its ETag, and
304 with no body for a request that has that version already (If-None-Match
or If-Modified-Since), plain and gzipped alike; scripts/web refusing a bad
--host or --port before it does anything, and serving on the address and
port asked for (its build stood in for by commands that do nothing).

    serving.py SOURCEDIR
"""
import gzip
import os
import socket
import subprocess
import sys
import tempfile
import urllib.error
import urllib.request

source = sys.argv[1]
failed = 0


def check(ok, what):
    global failed
    print(('ok   ' if ok else 'FAIL ') + what)
    failed += not ok


def fetch(url, encoding=None, method='GET', headers=None):
    request = urllib.request.Request(url, method=method, headers=headers or {})
    if encoding is not None:
        request.add_header('Accept-Encoding', encoding)
    try:
        with urllib.request.urlopen(request, timeout=10) as response:
            return response.status, response.headers, response.read()
    except urllib.error.HTTPError as e:
        return e.code, e.headers, b''


with tempfile.TemporaryDirectory() as site:
    page = b'<!DOCTYPE html><title>guts</title>' + b'<p>the table</p>' * 200
    icon = bytes(range(256)) * 8
    with open(os.path.join(site, 'index.html'), 'wb') as f:
        f.write(page)
    with open(os.path.join(site, 'icon.png'), 'wb') as f:
        f.write(icon)
    server = subprocess.Popen([sys.executable, os.path.join(source, 'scripts', 'serve.py'), '--host', '127.0.0.1',
                               '--port', '0', site], stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        check(line.startswith('guts is served on http://127.0.0.1:'), 'the server says where: ' + line.strip())
        url = line.split()[4]
        cases = [
            # encoding asked for, file, whether gzip comes back
            ('gzip, deflate, br', 'index.html', True),
            ('gzip', '', True),
            (None, 'index.html', False),
            ('br;q=1.0, gzip;q=0', 'index.html', False),
            ('gzip', 'icon.png', False),
        ]
        for encoding, name, packed in cases:
            status, headers, body = fetch(url + name, encoding)
            coded = headers.get('Content-Encoding') == 'gzip'
            if coded:
                body = gzip.decompress(body)
            want = icon if name == 'icon.png' else page
            vary = headers.get('Vary') == 'Accept-Encoding' or name == 'icon.png'
            check(status == 200 and coded == packed and body == want and vary,
                  f'{name or "/"} for Accept-Encoding {encoding!r}: {"gzip" if packed else "as it is"}'
                  f' ({status}, {headers.get("Content-Encoding")}, {headers.get("Vary")})')
        status, headers, body = fetch(url + 'index.html', 'gzip', 'HEAD')
        _, got, packed = fetch(url + 'index.html', 'gzip')
        check(status == 200 and body == b'' and headers.get('Content-Length') == str(len(packed))
              and headers.get('Content-Encoding') == 'gzip', 'HEAD: the headers of GET, no body')
        status, _, _ = fetch(url + 'missing.js', 'gzip')
        check(status == 404, 'a missing file: 404')
        # Asked again with what the browser has: 304 and no body, for the
        # encoding it has; the other encoding, or another time, is sent.
        for encoding, name in (('gzip', 'index.html'), (None, 'index.html'), ('gzip', 'icon.png')):
            _, headers, _ = fetch(url + name, encoding)
            tag, modified = headers.get('ETag'), headers.get('Last-Modified')
            asked = [('If-None-Match', tag, 304), ('If-Modified-Since', modified, 304),
                     ('If-None-Match', '"other"', 200), ('If-Modified-Since', 'Thu, 01 Jan 1970 00:00:00 GMT', 200)]
            got = [fetch(url + name, encoding, headers={h: v})[0] for h, v, _ in asked]
            _, again, body = fetch(url + name, encoding, headers={'If-None-Match': tag})
            check(bool(tag) and got == [want for _, _, want in asked] and body == b''
                  and again.get('ETag') == tag, f'{name} for {encoding!r} asked again: {got}, ETag {tag}')
        _, plain, _ = fetch(url + 'index.html')
        status, _, _ = fetch(url + 'index.html', 'gzip', headers={'If-None-Match': plain.get('ETag')})
        check(status == 200, 'the plain file\'s ETag does not stand for the gzipped one')
        # Changed in place, to the same size: the new contents, packed anew.
        changed = page.replace(b'the table', b'the rules')
        with open(os.path.join(site, 'index.html'), 'wb') as f:
            f.write(changed)
        later = os.stat(os.path.join(site, 'index.html')).st_mtime + 10
        os.utime(os.path.join(site, 'index.html'), (later, later))
        _, headers, body = fetch(url + 'index.html', 'gzip')
        check(headers.get('Content-Encoding') == 'gzip' and gzip.decompress(body) == changed,
              'a file changed while the server runs: its new contents')
    finally:
        server.terminate()
        server.wait()


def freeport(host):
    with socket.socket() as s:
        s.bind((host, 0))
        return s.getsockname()[1]


def answers(host, port):
    try:
        socket.create_connection((host, port), timeout=5).close()
        return True
    except OSError:
        return False


# scripts/web on another loopback address and a port of its choosing: its
# installs and build stood in for by commands that do nothing (cmp saying
# the packages are installed, cmake building nothing).
with tempfile.TemporaryDirectory() as bin:
    for name in ('cmp', 'cmake'):
        with open(os.path.join(bin, name), 'w') as f:
            f.write('#!/bin/sh\nexit 0\n')
        os.chmod(os.path.join(bin, name), 0o755)
    host, port = '127.0.0.2', freeport('127.0.0.2')
    env = dict(os.environ, PATH=bin + os.pathsep + os.environ['PATH'])
    server = subprocess.Popen([os.path.join(source, 'scripts', 'web'), '--host', host, f'--port={port}'], env=env,
                              stdout=subprocess.PIPE, text=True)
    try:
        line = server.stdout.readline()
        check(line.startswith(f'guts is served on http://{host}:{port}/') and answers(host, port)
              and not answers('127.0.0.1', port), f'scripts/web --host {host} --port={port}: served there: '
              + line.strip())
    finally:
        server.terminate()
        server.wait()

for args in (['--host'], ['--host', ''], ['--host', 'a b'], ['--port', '0'], ['--port', '65536'], ['--bogus']):
    run = subprocess.run([os.path.join(source, 'scripts', 'web'), *args], capture_output=True, text=True,
                         timeout=30)
    check(run.returncode == 2 and run.stderr.startswith('usage:'), f'scripts/web {" ".join(args)}: usage, status 2')

print(f'{failed} failed')
sys.exit(1 if failed else 0)
