#!/usr/bin/env python3
"""Cuts the Latin, Arabic and Hebrew Noto Sans faces for the browser build's download.

The full faces carry Greek, Cyrillic, IPA and many signs the game never writes. The page
keeps whole blocks rather than only the characters of the content, so a name or a text
that arrives later (a player's name, a score table) still has its glyphs: Latin with its
extensions and Vietnamese, Cyrillic, the Arabic and Hebrew blocks with their presentation
forms, punctuation and currency signs. The glyphs kept are the same outlines and hints as
the system's faces, so the page draws exactly what the native game draws.
"""
import argparse
import pathlib
import sys

from fontTools import subset

NOTO = pathlib.Path("/usr/share/fonts/truetype/noto")
FAMILIES = ("NotoSans", "NotoSansArabic", "NotoSansHebrew")
WEIGHTS = ("Regular", "Bold")
BLOCKS = (
    (0x0020, 0x024F),  # Basic Latin to Latin Extended-B
    (0x0300, 0x036F),  # combining marks
    (0x0400, 0x052F),  # Cyrillic
    (0x0590, 0x06FF),  # Hebrew, Arabic
    (0x0750, 0x077F),  # Arabic Supplement
    (0x1E00, 0x1EFF),  # Latin Extended Additional (Vietnamese)
    (0x2000, 0x206F),  # punctuation
    (0x20A0, 0x20CF),  # currency
    (0x2100, 0x215F),  # letterlike signs, number forms
    (0x2190, 0x21FF),  # arrows
    (0xFB1D, 0xFDFF),  # Hebrew and Arabic presentation forms A
    (0xFE70, 0xFEFF),  # Arabic presentation forms B
)


def cut(source: pathlib.Path, target: pathlib.Path) -> None:
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    font = subset.load_font(str(source), options, dontLoadGlyphNames=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for first, last in BLOCKS for c in range(first, last + 1)])
    subsetter.subset(font)
    partial = target.with_suffix(".part")
    subset.save_font(font, str(partial), options)
    partial.replace(target)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for family in FAMILIES:
        for weight in WEIGHTS:
            source = NOTO / f"{family}-{weight}.ttf"
            if not source.is_file():
                print(f"cut-web-fonts: {source} is missing (install fonts-noto-core)", file=sys.stderr)
                return 1
            cut(source, args.out / source.name)
    print(f"cut-web-fonts: {len(FAMILIES) * len(WEIGHTS)} faces into {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
