#!/usr/bin/env python3
"""Cuts the Noto Sans CJK fonts down to the characters that the game's content uses.

The full collections are about 20 MB each; the game writes only the Chinese, Japanese and
Korean texts of its content (labels, the localisation sheet), so the build keeps just
those glyphs, plus ASCII for digits and Latin inside CJK text. One font per region
(JP, KR, SC) and weight, written as NotoSansCJK<region>-<weight>.otf.

Each region's font gets only what the game draws with it (src/platform/text/ScriptInfo.cpp):
kana always take the Japanese font and Hangul the Korean one; a Han character takes the
Japanese font in a text with kana, the Korean one in a text with Hangul, else the Chinese
one. A Han character goes to every font that one of its texts (a whole text, one of its
lines, or any text of that language's column of the sheet, which the game may join to
others) could give it. Every other sign (punctuation, full-width forms, marks) goes to all
three, as it takes the font of the text around it.
"""
import argparse
import csv
import io
import pathlib
import sys

from fontTools import subset

COLLECTIONS = pathlib.Path("/usr/share/fonts/opentype/noto")
REGIONS = {"JP": 0, "KR": 1, "SC": 2}  # face index in the collection
WEIGHTS = ("Regular", "Bold")
TEXT_SUFFIXES = {".json", ".csv", ".txt"}


# The sheet's columns whose texts are written in one region's font as a whole.
COLUMN_REGION = {"Japanese": "JP", "Korean": "KR", "Chinese": "SC"}


def in_ranges(c: int, ranges) -> bool:
    return any(first <= c <= last for first, last in ranges)


HAN = ((0x3400, 0x4DBF), (0x4E00, 0x9FFF), (0xF900, 0xFAFF), (0x20000, 0x3FFFF))
KANA = ((0x3041, 0x3096), (0x309D, 0x309F), (0x30A1, 0x30FA), (0x30FD, 0x30FF),
        (0x31F0, 0x31FF), (0xFF66, 0xFF6F), (0xFF71, 0xFF9D))
HANGUL = ((0x1100, 0x11FF), (0x3131, 0x318E), (0xA960, 0xA97F), (0xAC00, 0xD7A3),
          (0xD7B0, 0xD7FF), (0xFFA0, 0xFFDC))


def han_region(text: str) -> str:
    """The font the game gives a Han character of this text."""
    if any(in_ranges(ord(ch), KANA) for ch in text):
        return "JP"
    if any(in_ranges(ord(ch), HANGUL) for ch in text):
        return "KR"
    return "SC"


def sheet_texts(text: str):
    """Every cell of the sheet with its column's name."""
    rows = csv.reader(io.StringIO(text))
    header = next(rows, [])
    for row in rows:
        for name, cell in zip(header, row):
            yield name, cell


def file_texts(path: pathlib.Path, text: str):
    if path.suffix == ".csv":
        yield from sheet_texts(text)
    else:
        # A JSON file's strings and a text file's lines: each line on its own is the
        # narrowest text the game may draw, the file as a whole the widest.
        yield "", text
        for line in text.splitlines():
            yield "", line


def used_characters(content: pathlib.Path) -> dict:
    shared = {chr(c) for c in range(0x20, 0x7F)}
    own = {region: set() for region in REGIONS}
    for path in sorted(content.rglob("*")):
        if path.suffix not in TEXT_SUFFIXES or not path.is_file():
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError) as error:
            print(f"cut-cjk-fonts: skipping {path}: {error}", file=sys.stderr)
            continue
        for column, cell in file_texts(path, text):
            for piece in (cell, *cell.split("\n"), *cell.split("\\n")):
                regions = {han_region(piece)}
                if column in COLUMN_REGION:
                    regions.add(COLUMN_REGION[column])
                for ch in piece:
                    c = ord(ch)
                    if c < 0x2000:
                        continue
                    if in_ranges(c, KANA):
                        own["JP"].add(ch)
                    elif in_ranges(c, HANGUL):
                        own["KR"].add(ch)
                    elif in_ranges(c, HAN):
                        for region in regions:
                            own[region].add(ch)
                    else:
                        shared.add(ch)
    return {region: "".join(sorted(shared | chars)) for region, chars in own.items()}


def cut(source: pathlib.Path, index: int, text: str, target: pathlib.Path) -> None:
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(str(source), options, dontLoadGlyphNames=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    # The source font's date, not today's: two builds of one commit cut identical fonts.
    font.recalcTimestamp = False
    partial = target.with_suffix(".part")
    subset.save_font(font, str(partial), options)
    partial.replace(target)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    text = used_characters(args.content)
    for weight in WEIGHTS:
        source = COLLECTIONS / f"NotoSansCJK-{weight}.ttc"
        if not source.is_file():
            print(f"cut-cjk-fonts: {source} is missing (install fonts-noto-cjk)", file=sys.stderr)
            return 1
        for region, index in REGIONS.items():
            cut(source, index, text[region], args.out / f"NotoSansCJK{region}-{weight}.otf")
    counts = ", ".join(f"{region} {len(chars)}" for region, chars in text.items())
    print(f"cut-cjk-fonts: {counts} characters into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
