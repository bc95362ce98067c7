"""PNG pictures as rows of RGB pixels, and the two comparisons the web tests make (Python's
standard library only: 8-bit greyscale, RGB and RGBA, not interlaced)."""
import struct
import zlib

_CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def read(path):
    """Returns (width, height, pixels): pixels is a bytes object of width*height*3 RGB."""
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG file")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in _CHANNELS or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced grey/RGB/RGBA pictures are read")
    channels = _CHANNELS[colour]
    stride = width * channels
    raw = zlib.decompress(b"".join(idat))
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        _unfilter(kind, line, previous, channels)
        rows.append(line)
        previous = line
    rgb = bytearray(width * height * 3)
    out = 0
    for line in rows:
        for x in range(0, stride, channels):
            if channels >= 3:
                rgb[out:out + 3] = line[x:x + 3]
            else:
                rgb[out:out + 3] = bytes([line[x]] * 3)
            out += 3
    return width, height, bytes(rgb)


def _unfilter(kind, line, previous, bpp):
    if kind == 0:
        return
    for i in range(len(line)):
        left = line[i - bpp] if i >= bpp else 0
        up = previous[i]
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + ((left + up) >> 1)) & 255
        elif kind == 4:
            corner = previous[i - bpp] if i >= bpp else 0
            p = left + up - corner
            pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
            predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
            line[i] = (line[i] + predictor) & 255
        else:
            raise ValueError(f"unknown PNG filter {kind}")


def exact_difference(a, b, tolerance=2):
    """The number of pixels whose channels differ by more than `tolerance`, or None when the
    sizes differ."""
    if a[:2] != b[:2]:
        return None
    pa, pb = a[2], b[2]
    differing = 0
    for i in range(0, len(pa), 3):
        if (abs(pa[i] - pb[i]) > tolerance or abs(pa[i + 1] - pb[i + 1]) > tolerance
                or abs(pa[i + 2] - pb[i + 2]) > tolerance):
            differing += 1
    return differing


def block_means(picture, columns=32, rows=18):
    """The picture's mean colour in a grid of blocks: what a person sees at a glance, blind to
    a figure that has walked a few pixels on."""
    width, height, pixels = picture
    means = []
    for by in range(rows):
        for bx in range(columns):
            x0, x1 = bx * width // columns, (bx + 1) * width // columns
            y0, y1 = by * height // rows, (by + 1) * height // rows
            total = [0, 0, 0]
            for y in range(y0, y1, 2):
                base = y * width * 3
                for x in range(x0, x1, 2):
                    p = base + x * 3
                    total[0] += pixels[p]
                    total[1] += pixels[p + 1]
                    total[2] += pixels[p + 2]
            count = max(1, ((y1 - y0 + 1) // 2) * ((x1 - x0 + 1) // 2))
            means.append(tuple(t / count for t in total))
    return means


def looks_alike(a, b, worst_block=60.0, mean=10.0):
    """(alike, worst, average): the block means of both pictures, compared. Pictures of
    different sizes never look alike."""
    if a[:2] != b[:2]:
        return False, float("inf"), float("inf")
    ma, mb = block_means(a), block_means(b)
    diffs = [max(abs(x - y) for x, y in zip(p, q)) for p, q in zip(ma, mb)]
    worst, average = max(diffs), sum(diffs) / len(diffs)
    return worst <= worst_block and average <= mean, worst, average
