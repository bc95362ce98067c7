#!/usr/bin/env python3
"""The page server against a folder of its own: which twin it sends for which
Accept-Encoding, with which headers, and that an old twin or a missing file is never sent
as the page."""
import email.utils
import gzip
import os
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
BODY = b"\0asm" + bytes(range(256)) * 40
ZIPPED = gzip.compress(BODY, mtime=0)


def main():
    failed = 0

    def check(ok, text):
        nonlocal failed
        print(("ok    " if ok else "FAIL  ") + text, flush=True)
        failed += not ok

    with tempfile.TemporaryDirectory(prefix="gassy-serve-") as folder:
        d = Path(folder)
        (d / "index.html").write_bytes(b"<!doctype html><title>page</title>")
        (d / "index.wasm").write_bytes(BODY)
        (d / "index.wasm.gz").write_bytes(ZIPPED)
        (d / "index.wasm.br").write_bytes(b"brotli twin")
        (d / "index.html.gz").write_bytes(gzip.compress(b"an older page"))
        old = time.time() - 3600
        os.utime(d / "index.html.gz", (old, old))  # left over from an earlier build
        (d / "manifest.webmanifest").write_text("{}")
        server = subprocess.Popen([sys.executable, str(ROOT / "scripts" / "serve-web.py"), "--port", "0",
                                   "--quiet", "--dir", folder], stdout=subprocess.PIPE, text=True)
        try:
            base = server.stdout.readline().split()[1]

            def get(path, encoding=None, headers=None):
                request = urllib.request.Request(base + path, headers=dict(headers or {}))
                if encoding is not None:
                    request.add_header("Accept-Encoding", encoding)
                try:
                    with urllib.request.urlopen(request, timeout=10) as answer:
                        return answer.status, answer.headers, answer.read()
                except urllib.error.HTTPError as error:
                    return error.code, error.headers, b""

            cases = [
                # path, Accept-Encoding, Content-Encoding wanted, Content-Type wanted, body wanted
                ("index.wasm", "gzip, deflate, br", "br", "application/wasm", b"brotli twin"),
                ("index.wasm", "gzip", "gzip", "application/wasm", ZIPPED),
                ("index.wasm", "br;q=0, gzip;q=0.5", "gzip", "application/wasm", ZIPPED),
                ("index.wasm", "", None, "application/wasm", BODY),
                ("index.wasm", None, None, "application/wasm", BODY),
                ("index.html", "gzip", None, "text/html", b"<!doctype html><title>page</title>"),
                ("", "gzip", None, "text/html", b"<!doctype html><title>page</title>"),
                ("manifest.webmanifest", "gzip", None, "application/manifest+json", b"{}"),
            ]
            for path, accept, encoding, kind, body in cases:
                status, headers, data = get(path, accept)
                check(status == 200 and headers.get("Content-Encoding") == encoding
                      and headers.get("Content-Type") == kind and data == body
                      and headers.get("Content-Length") == str(len(body))
                      and "Accept-Encoding" in (headers.get("Vary") or ""),
                      f"/{path} with Accept-Encoding {accept!r}: {status}, "
                      f"{headers.get('Content-Encoding')}, {headers.get('Content-Type')}, {len(data)} bytes")
            status, headers, _ = get("index.wasm", "br", {"If-Modified-Since": headers_date(time.time() + 60)})
            check(status == 304, f"an unchanged file is not sent again ({status})")
            status, _, _ = get("missing.js", "gzip")
            check(status == 404, f"a missing file is a 404 ({status})")
            status, _, _ = get("../serve-web.py", "gzip")
            check(status == 404, f"nothing above the folder is served ({status})")
        finally:
            server.terminate()
            server.wait(timeout=10)
    print(f"page server: {'all passed' if not failed else f'{failed} failed'}")
    return 1 if failed else 0


def headers_date(seconds):
    return email.utils.formatdate(seconds, usegmt=True)


if __name__ == "__main__":
    sys.exit(main())
