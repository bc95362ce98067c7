#!/usr/bin/env python3
"""Cuts the Noto Sans CJK fonts down to the characters that the game's content uses.

The full collections are about 20 MB each; the game writes only the Chinese, Japanese and
Korean texts of its content (labels, the localisation sheet), so the build keeps just
those glyphs, plus ASCII for digits and Latin inside CJK text. One font per region
(JP, KR, SC) and weight, written as NotoSansCJK<region>-<weight>.otf.
"""
import argparse
import pathlib
import sys

from fontTools import subset

COLLECTIONS = pathlib.Path("/usr/share/fonts/opentype/noto")
REGIONS = {"JP": 0, "KR": 1, "SC": 2}  # face index in the collection
WEIGHTS = ("Regular", "Bold")
TEXT_SUFFIXES = {".json", ".csv", ".txt"}


def used_characters(content: pathlib.Path) -> str:
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(content.rglob("*")):
        if path.suffix not in TEXT_SUFFIXES or not path.is_file():
            continue
        try:
            text = path.read_text(encoding="utf-8")
        except (OSError, UnicodeDecodeError) as error:
            print(f"cut-cjk-fonts: skipping {path}: {error}", file=sys.stderr)
            continue
        chars.update(ch for ch in text if ord(ch) >= 0x2000)
    return "".join(sorted(chars))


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
            cut(source, index, text, args.out / f"NotoSansCJK{region}-{weight}.otf")
    print(f"cut-cjk-fonts: {len(text)} characters into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
