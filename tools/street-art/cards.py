"""The pictures of the menus, drawn from the street's own drawings: hero cards and outfit cards of
every character in every outfit (its rig in the setup pose), effect and item cards in the effects'
colours, the chapter cards (the location's scenery), the level cards with their stars, and the icons
of the menu buttons. Interface pictures are in canvas units."""

import math

from art import INK, box, circle, ellipse, group, line, poly, rect, shade, sprite, use
from rig import pose_shapes

CARD_COLORS = {"Lily": "#ff9ec4", "Bob": "#7fb8ff", "Daniel": "#9fd38a", "Chalice": "#ffd27a", "Daisy": "#c7a6ff",
               "Rachel": "#ffb27f", "Unknown": "#9aa3b5"}
SCENERY_ORDER = ("Sky", "Skyline", "Buildings", "Town", "Terminal", "Farm", "Fence", "Road", "Sidewalk")
SCENERY_PREFIX = {"NewYork": "NY", "Dakar": "Dakar", "Airport": "Airport", "Village": "Village",
                  "Nostalgia": "Nostalgia"}


def _extent(shapes, records, sx=1.0, sy=1.0, ox=0.0, oy=0.0, acc=None):
    """The box (x0, y0, x1, y1) that the shapes cover, following groups and pictures."""
    acc = acc if acc is not None else [math.inf, math.inf, -math.inf, -math.inf]

    def add(x, y):
        px, py = ox + x * sx, oy + y * sy
        acc[0], acc[1], acc[2], acc[3] = min(acc[0], px), min(acc[1], py), max(acc[2], px), max(acc[3], py)

    for s in shapes:
        t = s["type"]
        if t in ("rect", "roundedRect"):
            (cx, cy), (w, h) = s["center"], s["size"]
            add(cx - w / 2, cy - h / 2), add(cx + w / 2, cy + h / 2)
        elif t == "circle":
            (cx, cy), r = s["center"], s["radius"]
            add(cx - r, cy - r), add(cx + r, cy + r)
        elif t == "ellipse":
            (cx, cy), (rx, ry) = s["center"], s["radii"]
            add(cx - rx, cy - ry), add(cx + rx, cy + ry)
        elif t in ("polygon", "line"):
            for x, y in s["points"]:
                add(x, y)
        elif t in ("group", "sprite"):
            scale = s.get("scale", 1.0)
            kx, ky = (scale, scale) if not isinstance(scale, list) else scale
            px, py = s.get("position", (0, 0))
            inner = s["shapes"] if t == "group" else records[s["sprite"]]["shapes"]
            _extent(inner, records, sx * kx, sy * ky, ox + px * sx, oy + py * sy, acc)
    return acc


def _fitted(shapes, records, width, height, fill=0.86, dy=0.0):
    x0, y0, x1, y1 = _extent(shapes, records)
    k = fill * min(width / (x1 - x0), height / (y1 - y0))
    return group(shapes, position=(-(x0 + x1) / 2 * k, -(y0 + y1) / 2 * k + dy), scale=k)


def _card(size, color, content, frame="#ffffff"):
    w, h = size
    return sprite([rect(0, 0, w, h, shade(color, 1.25), outline=6, gradient=shade(color, 0.85), radius=28),
                   ellipse(0, -h * 0.36, w * 0.34, h * 0.05, "#00000030", outline=False),
                   content,
                   line([(-w / 2 + 14, h / 2 - 14), (w / 2 - 14, h / 2 - 14)], 4, frame + "80")],
                  size=size)


def characters(sprites, rigs, records):
    """rigs: {character: {outfit: skeleton}}; records: every sprite the rigs use, by name."""
    for character, outfits in rigs.items():
        color = CARD_COLORS[character]
        for outfit, sk in outfits.items():
            figure = pose_shapes(sk)
            name = f"Character.{character}.{outfit}"
            sprites.add(f"HeroCard.{name}", _card((360, 470), color, _fitted(figure, records, 360, 470, dy=-6)))
            sprites.add(f"OutfitCard.{name}", _card((200, 260), color, _fitted(figure, records, 200, 260, dy=-4)))
            # The selected look: the same picture in the gold frame.
            sprites.add(f"OutfitCard.Selected.{name}",
                        sprite([use(f"OutfitCard.{name}"), use("OutfitCard.SelectedFrame")], size=(200, 260)))
    sprites.add("OutfitCard.SelectedFrame", sprite([
        rect(0, 0, 192, 252, "#00000000", outline=10, radius=24),
        rect(0, 0, 192, 252, "#00000000", outline=False, radius=24),
        line([(-96, -126), (96, -126), (96, 126), (-96, 126)], 10, "#ffd23a", closed=True),
        circle(70, 100, 22, "#ffd23a", outline=3), line([(60, 100), (68, 92), (82, 110)], 5, INK)], size=(200, 260)))


def _recoloured(shapes, colors):
    """The shapes of a white particle picture in the given colours, in turn (alpha kept)."""
    out = []
    for i, shape in enumerate(shapes):
        shape = dict(shape)
        if "color" in shape:
            shape["color"] = colors[i % len(colors)] + shape["color"][7:9]
        if "shapes" in shape:
            shape["shapes"] = _recoloured(shape["shapes"], colors)
        out.append(shape)
    return out


def _mean(value, default):
    if isinstance(value, list):
        return sum(value) / len(value)
    return default if value is None else value


def _plume(system, records, source):
    """Three particles of one system as it emits them: along its direction, within its spread,
    growing as they age, in its picture and its two colours."""
    picture = system.get("sprite") or "Fx.Puff"
    lo, hi = [c[:7] for c in (system.get("startColors") or ["#ffd633", "#8cbf1a"])[:2]]
    size = _mean(system.get("startSize"), 0.3)
    grow = system.get("sizeOverLifetimeEnd", 1.0)
    spread = min(system.get("spread", 40), 70)
    direction = system.get("direction", 195)
    shapes = records[picture]["shapes"]
    out = []
    for t, offset, colors in ((0.2, 0.0, [lo, hi]), (0.5, -0.5, [hi, lo]), (0.8, 0.5, [lo])):
        angle = math.radians(direction + offset * spread)
        reach = 30 + 95 * t
        k = max(22.0, min(105.0, 150 * size * (1 + (grow - 1) * t * 0.5)))
        x, y = source[0] + math.cos(angle) * reach, source[1] + math.sin(angle) * reach
        out.append(group(_recoloured(shapes, colors), position=(x, y), scale=k))
    return out


def effects(sprites, templates, records):
    """Each effect card shows the effect's particles as it emits them: every system of it (the
    bubbles, sparkles or smoke of its children too) in its picture, colours, direction and size,
    so no two cards look alike."""
    def card(name, source):
        record = templates.records[source]
        systems = [record["components"][0]] + [child["components"][0] for child in record.get("children", [])]
        main = systems[0]
        angle = math.radians(main.get("direction", 195))
        start = (-math.cos(angle) * 62, -math.sin(angle) * 62)  # the plume crosses the card
        shapes = []
        for system in systems:
            shapes += _plume(system, records, start)
        sprites.add(name, sprite([circle(0, 0, 96, "#24344a", outline=6, gradient="#14202e")] + shapes, size=(200, 200)))

    for i in range(1, 9):
        card(f"EffectCard.Fart{i}", f"Effect.Fart{i}")
    for i in range(1, 7):
        card(f"EffectCard.StealthFart{i}", f"Effect.StealthFart{i}")
    sprites.add("EffectCard.Locked", sprite([
        circle(0, 0, 96, "#4a4f5c", outline=6, gradient="#2f333d"), use("Menu.Lock", scale=0.8)], size=(200, 200)))


def items(sprites, special_items):
    """A scent bottle in the item's two colours."""
    def hexa(c):
        return "#" + "".join(f"{int(round(v * 255)):02x}" for v in c[:3])

    for entry in special_items:
        lo, hi = hexa(entry["color"]["colorMin"]), hexa(entry["color"]["colorMax"])
        sprites.add(f"ItemCard.{entry['specialItemType']}", sprite([
            circle(0, 0, 96, "#24344a", outline=6, gradient="#14202e"),
            rect(0, -15, 90, 100, hi, outline=5, gradient=lo, radius=26),
            rect(0, 50, 36, 30, "#d8dde6", outline=4), rect(0, 75, 54, 22, "#8a5a2b", outline=4, radius=6),
            ellipse(-18, -5, 10, 26, "#ffffff70", outline=False),
            circle(52, 60, 12, hi + "b0", outline=False), circle(66, 84, 8, lo + "b0", outline=False)],
            size=(200, 200)))


def chapters(sprites, scenery):
    """The location's sky, buildings, road and pavement in a rounded frame."""
    for chapter, prefix in SCENERY_PREFIX.items():
        parts = [use(f"{prefix}.{part}") for part in SCENERY_ORDER if f"{prefix}.{part}" in scenery.records]
        sprites.add(f"ChapterCard.{chapter}", sprite([
            group(parts, scale=1.0),
            line([(-10.4, -5.8), (10.4, -5.8), (10.4, 5.8), (-10.4, 5.8)], 0.35, "#ffffff", closed=True)],
            size=(21, 11.8)))


def star(cx, cy, r, color, outline=True):
    points = []
    for i in range(10):
        a = math.radians(90 + i * 36)
        rr = r if i % 2 == 0 else r * 0.45
        points.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return poly(points, color, outline=outline, gradient=shade(color, 0.8) if color != "#00000040" else None)


def level_cards(sprites):
    sprites.add("LevelCard.Open", sprite([rect(0, 0, 230, 230, "#ffcf4a", outline=7, gradient="#f08a1c", radius=36),
                                          rect(0, 10, 190, 160, "#fff3c2", outline=False, radius=28)],
                                         size=(230, 230)))
    sprites.add("LevelCard.Shine", sprite([ellipse(-40, 70, 50, 16, "#ffffff90", outline=False)], size=(230, 230)))
    sprites.add("LevelCard.Locked", sprite([rect(0, 0, 230, 230, "#a2a8b4", outline=7, gradient="#6e7482", radius=36),
                                            rect(0, 10, 190, 160, "#c3c8d0", outline=False, radius=28)],
                                           size=(230, 230)))
    for k in range(4):
        shapes = [star(-62 + i * 62, 0 if i != 1 else 8, 28, "#ffd23a" if i < k else "#00000040",
                       outline=True if i < k else False) for i in range(3)]
        sprites.add(f"LevelCard.Stars{k}", sprite(shapes, size=(200, 64)))


def icons(sprites):
    sprites.add("Menu.Back", sprite([poly([(-40, 0), (10, 45), (10, 18), (42, 18), (42, -18), (10, -18), (10, -45)],
                                          "#ffffff", outline=5)], size=(130, 130)))
    sprites.add("Menu.Next", sprite([poly([(40, 0), (-10, 45), (-10, 18), (-42, 18), (-42, -18), (-10, -18), (-10, -45)],
                                          "#ffffff", outline=5)], size=(130, 130)))
    sprites.add("Menu.Plus", sprite([circle(0, 0, 38, "#6fd35b", outline=5, gradient="#3c9a32"),
                                     rect(0, 0, 44, 12, "#ffffff", outline=False), rect(0, 0, 12, 44, "#ffffff", outline=False)],
                                    size=(80, 80)))
    sprites.add("Menu.Lock", sprite([line([(-24, 0), (-24, 30), (-14, 44), (14, 44), (24, 30), (24, 0)], 12, "#cfd4dc"),
                                     rect(0, -18, 80, 62, "#ffc14d", outline=5, gradient="#e07b12", radius=10),
                                     circle(0, -12, 9, INK, outline=False), rect(0, -28, 8, 18, INK, outline=False)],
                                    size=(110, 110)))
    sprites.add("Menu.Cross", sprite([group([rect(0, 0, 80, 18, "#e2453c", outline=4)], rotation=45),
                                      group([rect(0, 0, 80, 18, "#e2453c", outline=4)], rotation=-45)], size=(100, 100)))
    sprites.add("Menu.Hero", sprite([circle(0, 22, 22, "#ffffff", outline=4),
                                     poly([(-36, -34), (-28, -4), (0, 4), (28, -4), (36, -34)], "#ffffff", outline=4)],
                                    size=(100, 100)))
    sprites.add("Menu.Tab", sprite([rect(0, 0, 190, 144, "#2f6fc4", outline=5, gradient="#1b3f73", radius=18)],
                                   size=(190, 144)))
    sprites.add("Menu.CardFrame", sprite([rect(0, 0, 280, 360, "#fff8e8", outline=6, gradient="#f3dfb8", radius=26)],
                                         size=(280, 360)))
    sprites.add("Menu.LockedCard", sprite([rect(0, 0, 280, 360, "#1d2b3ad8", outline=6, radius=26)], size=(280, 360)))
    sprites.add("Menu.EffectSlot", sprite([rect(0, 0, 200, 200, "#fff8e8", outline=5, gradient="#f3dfb8", radius=26)],
                                          size=(200, 200)))
    sprites.add("Menu.SelectedRing", sprite([line([(-96, -96), (96, -96), (96, 96), (-96, 96)], 10, "#6fd35b", closed=True),
                                             circle(72, 72, 22, "#6fd35b", outline=3),
                                             line([(62, 72), (70, 64), (84, 82)], 5, "#ffffff")], size=(200, 200)))
    # The mark of what is chosen (a chapter tab, a hero card, a customisation tab): a thick
    # yellow frame with a tick badge or a pointer, so it reads by its shape as well as its colour.
    mark = "#ffd23a"
    sprites.add("Menu.SelectFrame", sprite([
        line([(-95, -95), (95, -95), (95, 95), (-95, 95)], 10, INK, closed=True),
        line([(-95, -95), (95, -95), (95, 95), (-95, 95)], 6, mark, closed=True)], size=(200, 200)))
    sprites.add("Menu.SelectBadge", sprite([circle(0, 0, 34, mark, outline=4),
                                            line([(-17, 1), (-5, -12), (18, 14)], 9, INK)], size=(80, 80)))
    sprites.add("Menu.SelectPointerUp", sprite([poly([(-30, -16), (30, -16), (0, 18)], mark, outline=4)],
                                               size=(70, 40)))
    sprites.add("Menu.SelectPointerDown", sprite([poly([(-30, 16), (30, 16), (0, -18)], mark, outline=4)],
                                                 size=(70, 40)))
    sprites.add("Menu.Background", sprite([
        rect(0, 0, 1920, 1080, "#4fa3e0", outline=False, gradient="#bfe6f7"),
        rect(0, -430, 1920, 220, "#d3cdc4", outline=False, gradient="#bdb8b0"),
        rect(0, -315, 1920, 18, "#8a857e", outline=False)] +
        [box(-960 + i * 170, -320, -960 + i * 170 + 140, -320 + 180 + (i * 97) % 260, shade("#aac3da", 0.9 + (i % 3) * 0.06),
             outline=False) for i in range(12)], size=(1920, 1080)))
