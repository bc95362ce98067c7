"""Shape helpers for the street's vector drawings (sprites, skeletons, templates as content JSON)."""

INK = "#2b2233"  # outline colour of every cartoon part
OUTLINE = 0.045


def r3(v):
    return round(float(v), 3)


def pt(p):
    return [r3(p[0]), r3(p[1])]


def _style(shape, color, outline, gradient):
    shape["color"] = color
    if gradient:
        shape["gradient"] = gradient
    if outline is not None and outline is not False:
        width = OUTLINE if outline is True else outline
        if width > 0:
            shape["outline"] = {"width": r3(width), "color": INK}
    return shape


def rect(cx, cy, w, h, color, outline=True, gradient=None, radius=0.0):
    s = {"type": "roundedRect" if radius else "rect", "center": pt((cx, cy)), "size": pt((w, h))}
    if radius:
        s["radius"] = r3(radius)
    return _style(s, color, outline, gradient)


def box(x0, y0, x1, y1, color, outline=True, gradient=None, radius=0.0):
    """A rectangle given by two corners."""
    return rect((x0 + x1) / 2, (y0 + y1) / 2, abs(x1 - x0), abs(y1 - y0), color, outline, gradient,
                radius)


def circle(cx, cy, radius, color, outline=True, gradient=None):
    return _style({"type": "circle", "center": pt((cx, cy)), "radius": r3(radius)}, color, outline,
                  gradient)


def ellipse(cx, cy, rx, ry, color, outline=True, gradient=None):
    return _style({"type": "ellipse", "center": pt((cx, cy)), "radii": pt((rx, ry))}, color, outline,
                  gradient)


def poly(points, color, outline=True, gradient=None):
    return _style({"type": "polygon", "points": [pt(p) for p in points]}, color, outline, gradient)


def line(points, width, color, closed=False):
    s = {"type": "line", "points": [pt(p) for p in points], "width": r3(width), "color": color}
    if closed:
        s["closed"] = True
    return s


def group(shapes, position=(0, 0), rotation=0.0, scale=1.0):
    g = {"type": "group", "shapes": shapes}
    if position != (0, 0):
        g["position"] = pt(position)
    if rotation:
        g["rotation"] = r3(rotation)
    if scale != 1.0:
        g["scale"] = pt(scale) if isinstance(scale, tuple) else r3(scale)
    return g


def use(sprite, position=(0, 0), rotation=0.0, scale=1.0):
    s = {"type": "sprite", "sprite": sprite}
    if position != (0, 0):
        s["position"] = pt(position)
    if rotation:
        s["rotation"] = r3(rotation)
    if scale != 1.0:
        s["scale"] = pt(scale) if isinstance(scale, tuple) else r3(scale)
    return s


def sprite(shapes, pivot=None, size=None):
    s = {"shapes": shapes}
    if size:
        s["size"] = pt(size)
    if pivot:
        s["pivot"] = pt(pivot)
    return s


def arc_points(cx, cy, rx, ry, a0, a1, steps=12):
    import math
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]


def shade(hex_color, factor):
    """The colour darkened (factor < 1) or lightened (factor > 1)."""
    h = hex_color.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if factor < 1:
        rgb = [int(c * factor) for c in rgb]
    else:
        rgb = [int(c + (255 - c) * (factor - 1)) for c in rgb]
    return "#" + "".join(f"{max(0, min(255, c)):02x}" for c in rgb) + h[6:8]


def alpha(hex_color, a):
    return hex_color[:7] + f"{int(a * 255):02x}"


class Sheet:
    """Collects the records of one content kind (sprites, skeletons or templates)."""

    def __init__(self):
        self.records = {}

    def add(self, name, record):
        if name in self.records:
            raise ValueError(f"{name} defined twice")
        self.records[name] = record
        return name
