#!/usr/bin/env python3
"""Draws the page's icons (web/icons/): a green puff over a night street, square, with the
art inside the middle 80 % so that a launcher's round or rounded mask keeps it whole.
Standard library only; run it again after changing the drawing and commit its output."""
import math
import pathlib
import struct
import zlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "web" / "icons"
SIZES = (32, 192, 512)

SKY = (29, 43, 58)
ROAD = (52, 56, 64)
STRIPE = (232, 206, 84)
PUFF = (132, 204, 86)
PUFF_LIGHT = (178, 230, 122)
OUTLINE = (38, 84, 40)

# The puff's circles, in units of the icon's side: (x, y, radius).
PUFFS = ((0.38, 0.50, 0.17), (0.58, 0.44, 0.19), (0.66, 0.60, 0.14), (0.47, 0.62, 0.15))


def pixel(x, y):
    """Colour at (x, y), both in 0..1, before smoothing."""
    if y > 0.72:
        colour = ROAD
        if 0.80 < y < 0.835 and (x * 6) % 1 < 0.55:
            colour = STRIPE
    else:
        colour = SKY
    inside = [(cx, cy, r) for cx, cy, r in PUFFS if math.hypot(x - cx, y - cy) <= r]
    if inside:
        edge = min(r - math.hypot(x - cx, y - cy) for cx, cy, r in inside)
        deepest = max(r - math.hypot(x - cx, y - cy) for cx, cy, r in inside)
        colour = OUTLINE if deepest < 0.018 and edge < 0.018 else PUFF
        # A highlight towards the top left of each circle.
        for cx, cy, r in inside:
            if math.hypot(x - (cx - r * 0.35), y - (cy - r * 0.35)) < r * 0.3:
                colour = PUFF_LIGHT
    return colour


def draw(size):
    rows = []
    samples = 3  # per axis, for smooth edges
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            total = [0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    c = pixel((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size)
                    total = [t + v for t, v in zip(total, c)]
            row += bytes(round(t / samples ** 2) for t in total)
        rows.append(bytes(row))
    return b"".join(rows)


def png(size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        (OUT / f"icon-{size}.png").write_bytes(png(size, draw(size)))
    print(f"web-icons: {', '.join(str(s) for s in SIZES)} px into {OUT}")


if __name__ == "__main__":
    main()
