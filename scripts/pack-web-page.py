#!/usr/bin/env python3
"""Finishes the browser build's page in build/web/: writes the page's own texts (from the
localisation sheet) and the game files' sizes into index.html, adds the manifest, the icons
and the service worker with this build's file list, then writes each file precompressed
(.gz, by Debian's zopfli where installed, and .br where Debian's brotli is) for
scripts/serve-web.py, and prints the download's sizes."""
import argparse
import csv
import gzip
import hashlib
import json
import shutil
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
WEB = ROOT / "web"
# Keys of the localisation sheet that the page shows before or around the game.
PAGE_KEYS = ("Common.Loading", "Page.OtherTab", "Page.OtherTabHint", "Page.TurnPhone",
             "Page.TurnPhoneHint", "Page.CouldNotLoad", "Page.Stopped")
GAME_FILES = ("index.html", "index.js", "index.wasm", "index.data")
PAGE_FILES = ("manifest.webmanifest", "sw.js", "icon-32.png", "icon-192.png", "icon-512.png")
# What the page fetches itself, with a progress bar.
FETCHED = ("index.data", "index.wasm")
# The CJK fonts beside the data package (scripts/build-web.sh copies them), which the page
# puts into the game's font folder itself.
FONTS = "fonts"


def page_texts(sheet: Path) -> dict:
    with sheet.open(encoding="utf-8", newline="") as f:
        rows = {row["Key"]: row for row in csv.DictReader(f)}
    texts = {}
    for key in PAGE_KEYS:
        if key not in rows:
            sys.exit(f"pack-web-page: {key} is missing from {sheet}")
        texts[key] = {language: text for language, text in rows[key].items() if language != "Key"}
    return texts


def fill(text: str, marker: str, value) -> str:
    placeholder = f"/*{marker}*/"
    if placeholder not in text:
        sys.exit(f"pack-web-page: {placeholder} not found")
    # The placeholder is followed by the source's empty default ({} or []), replaced with it.
    at = text.index(placeholder)
    end = at + len(placeholder)
    if text[end:end + 2] in ("{}", "[]"):
        end += 2
    return text[:at] + value + text[end:]


def compress(path: Path, brotli: str | None, zopfli: str | None) -> tuple[int, int | None]:
    data = path.read_bytes()
    # Zopfli writes gzip that any browser reads, a twentieth smaller than zlib's best.
    if zopfli:
        zipped = subprocess.run([zopfli, "-c", "--i5", str(path)], check=True, capture_output=True).stdout
    else:
        zipped = gzip.compress(data, compresslevel=9, mtime=0)
    path.with_name(path.name + ".gz").write_bytes(zipped)
    br_size = None
    br_path = path.with_name(path.name + ".br")
    if brotli:
        subprocess.run([brotli, "--quality=11", "--force", "--output=" + str(br_path), str(path)], check=True)
        br_size = br_path.stat().st_size
    else:
        br_path.unlink(missing_ok=True)
    return len(zipped), br_size


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("out", type=Path, help="the page's folder (build/web)")
    args = parser.parse_args()
    out = args.out
    for name in ("icon-32.png", "icon-192.png", "icon-512.png"):
        shutil.copyfile(WEB / "icons" / name, out / name)
    shutil.copyfile(WEB / "manifest.webmanifest", out / "manifest.webmanifest")

    page = (out / "index.html").read_text(encoding="utf-8")
    page = fill(page, "GS_PAGE_TEXTS", json.dumps(page_texts(ROOT / "content" / "Localization.csv"), ensure_ascii=False))
    fonts = tuple(f"{FONTS}/{path.name}" for path in sorted((out / FONTS).glob("*.otf")))
    if not fonts:
        sys.exit(f"pack-web-page: no CJK fonts in {out / FONTS}")
    page = fill(page, "GS_FILE_SIZES", json.dumps({name: (out / name).stat().st_size for name in FETCHED + fonts}))
    page = fill(page, "GS_LATE_FONTS", json.dumps(fonts))
    (out / "index.html").write_text(page, encoding="utf-8")

    files = [name for name in GAME_FILES + fonts + PAGE_FILES if name != "sw.js"]
    build = hashlib.sha256(b"".join((out / name).read_bytes() for name in files)).hexdigest()[:16]
    # The page itself is kept as "./", the address the game is opened at.
    cached = ["./" if name == "index.html" else name for name in files]
    worker = (WEB / "sw.js").read_text(encoding="utf-8")
    worker = fill(worker, "GS_BUILD", build)
    worker = fill(worker, "GS_FILES", json.dumps(cached))
    (out / "sw.js").write_text(worker, encoding="utf-8")

    brotli = shutil.which("brotli")
    zopfli = shutil.which("zopfli")
    totals = {"raw": 0, "gz": 0, "br": 0}
    for name in GAME_FILES + fonts + PAGE_FILES:
        path = out / name
        raw = path.stat().st_size
        zipped, br = compress(path, brotli, zopfli)
        totals["raw"] += raw
        totals["gz"] += zipped
        totals["br"] += br or 0
        print(f"web: {name:<34} {raw:9d} bytes, {zipped:9d} gzipped" + (f", {br:9d} brotli" if br else ""))
    line = f"web: download {totals['gz'] / 1e6:.2f} MB gzipped"
    if brotli:
        line += f", {totals['br'] / 1e6:.2f} MB brotli"
    print(line + f" (build {build}, {out})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
