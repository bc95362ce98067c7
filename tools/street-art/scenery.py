"""The five locations' scenery: background (sky, skyline, clouds), road and pavement, each a
template whose root picture takes the location's drawing order. Coordinates here are world
units; each template subtracts its own position. New York is drawn here, every other location by a
module of its own, loc_<location>.py (its scenery, its bystander and, where it has them, its own animals)."""

import importlib
import importlib.util
import random

from art import box, circle, ellipse, line, poly, rect, shade, use, sprite, group, alpha, INK, arc_points
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component

VIEW_X = 10.5  # a little wider than the 16:9 view (8.9 either side)
ROAD_TOP = -0.3
ROAD_BOTTOM = -2.88
FAR_CURB = -0.62
PAVEMENT_BOTTOM = -5.9  # below the view of the street camera (half-height 5.4)


def shifted(shapes, dy):
    return [group(shapes, (0, -dy))]


def cloud(scale, tint="#ffffff"):
    puffs = [(-0.9, 0, 0.55), (-0.3, 0.3, 0.75), (0.45, 0.2, 0.65), (1.0, -0.05, 0.45), (0.1, -0.15, 0.6)]
    return sprite([group([circle(x, y, r, tint, outline=False) for x, y, r in puffs] +
                         [ellipse(0, -0.35, 1.5, 0.25, shade(tint, 0.93), outline=False)], scale=scale)])


def clouds_node(names, placements, sky_y):
    """A "Sky" object scaled to hundredths holding drifting clouds: they move 40 sky units a second."""
    kids = []
    for i, (x, y, which) in enumerate(placements):
        kids.append(node(f"Cloud{i + 1}", position=(x * 100, (y - sky_y) * 100), scale=100,
                         components=[sprite_renderer(names[which], "Default", -8), {"type": "CloudScript"}]))
    return node("Sky", position=(0, 0), scale=0.01, children=kids)


def windows_grid(x0, x1, y0, y1, cols, rows, lit, dark, rng, w=0.22, h=0.3):
    shapes = []
    for c in range(cols):
        for r in range(rows):
            cx = x0 + (x1 - x0) * (c + 0.5) / cols
            cy = y0 + (y1 - y0) * (r + 0.5) / rows
            shapes.append(rect(cx, cy, w, h, lit if rng.random() < 0.35 else dark, outline=0.03))
    return shapes


def building(x0, x1, base, top, color, rng, cols=3, rows=None, lit="#fbe7a1", dark="#5c7fa3", roof=None,
             trim=None, escape=False):
    rows = rows or max(1, int((top - base - 0.5) / 0.55))
    shapes = [box(x0, base, x1, top, color, gradient=shade(color, 0.85))]
    if trim:
        shapes.append(box(x0 - 0.06, top - 0.12, x1 + 0.06, top + 0.04, trim, outline=0.035))
    shapes += windows_grid(x0 + 0.15, x1 - 0.15, base + 0.45, top - 0.2, cols, rows, lit, dark, rng)
    if escape:
        step = (top - base - 0.5) / rows
        for r in range(1, rows):
            y = base + 0.45 + r * step - 0.06
            shapes.append(line([(x0 + 0.25, y), (x1 - 0.25, y)], 0.04, INK))
            shapes.append(line([(x0 + 0.3, y), (x1 - 0.3, y + step - 0.02)], 0.03, INK))
    if roof == "water":
        wx = (x0 + x1) / 2
        shapes += [line([(wx - 0.25, top), (wx - 0.2, top + 0.35)], 0.05, INK),
                   line([(wx + 0.25, top), (wx + 0.2, top + 0.35)], 0.05, INK),
                   box(wx - 0.3, top + 0.35, wx + 0.3, top + 0.8, "#8a5a3c", gradient="#6b4430"),
                   poly([(wx - 0.35, top + 0.8), (wx + 0.35, top + 0.8), (wx, top + 1.05)], "#5a3a2a")]
    return shapes


# ---------------------------------------------------------------- New York


def newyork_background(sprites, skeletons, pos):
    rng = random.Random(7)
    sky = sprites.add("NY.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP - 0.5, VIEW_X, 5.9, "#6cb6ea", outline=False,
                                                    gradient="#d8f1fb")], pos[1])))
    far = []
    x = -VIEW_X
    while x < VIEW_X:
        w = rng.uniform(0.7, 1.4)
        h = rng.uniform(1.6, 3.4)
        far.append(box(x, ROAD_TOP, x + w, ROAD_TOP + h, "#aac3da", outline=False))
        x += w - 0.05
    # a stepped tower with a spire, and a tower with a pointed crown
    t = 2.6
    far += [box(t - 0.6, ROAD_TOP, t + 0.6, 3.2, "#9db8d2", outline=False),
            box(t - 0.4, 3.2, t + 0.4, 3.8, "#9db8d2", outline=False),
            box(t - 0.22, 3.8, t + 0.22, 4.2, "#9db8d2", outline=False),
            poly([(t - 0.06, 4.2), (t + 0.06, 4.2), (t, 4.85)], "#9db8d2", outline=False)]
    c = -4.8
    far += [box(c - 0.5, ROAD_TOP, c + 0.5, 3.0, "#a3bdd6", outline=False),
            poly([(c - 0.5, 3.0), (c + 0.5, 3.0), (c + 0.28, 3.5), (c, 4.2), (c - 0.28, 3.5)], "#a3bdd6", outline=False)]
    for i in range(5):
        far.append(poly([(c - 0.3 + i * 0.15, 3.1 + i * 0.18), (c - 0.22 + i * 0.15, 3.45 + i * 0.12),
                         (c - 0.14 + i * 0.15, 3.1 + i * 0.18)], "#c4d6e6", outline=False))
    mid = []
    x = -VIEW_X + 0.3
    while x < VIEW_X:
        w = rng.uniform(1.0, 1.8)
        h = rng.uniform(1.1, 2.4)
        mid.append(box(x, ROAD_TOP, x + w, ROAD_TOP + h, "#86a2bf", outline=False))
        for r in range(int(h / 0.35)):
            for cc in range(int(w / 0.3)):
                if rng.random() < 0.6:
                    mid.append(rect(x + 0.18 + cc * 0.3, ROAD_TOP + 0.3 + r * 0.35, 0.12, 0.16,
                                    "#c9dae9" if rng.random() < 0.7 else "#f3e6a8", outline=False))
        x += w + rng.uniform(0.1, 0.5)
    near = []
    blocks = [(-10.5, -8.4, 2.6, "#b5553c", "water", True), (-8.4, -6.3, 2.1, "#d9b38c", None, False),
             (-6.3, -3.9, 2.9, "#8c4a3a", None, True), (-3.9, -1.6, 2.3, "#c9784e", "water", False),
             (-1.6, 0.9, 2.7, "#a9604a", None, True), (0.9, 3.0, 2.0, "#e0c9a6", None, False),
             (3.0, 5.6, 3.0, "#9b4f3d", "water", True), (5.6, 7.9, 2.2, "#c26a4a", None, False),
             (7.9, 10.5, 2.8, "#b88d6a", None, True)]
    base = ROAD_TOP - 0.02
    for x0, x1, h, col, roof, esc in blocks:
        near += building(x0 + 0.05, x1 - 0.05, base, base + h, col, rng, cols=3, roof=roof, trim=shade(col, 0.7),
                         escape=esc)
    # a deli with a striped awning at street level
    d0, d1 = 0.95, 2.95
    near += [box(d0 + 0.1, base, d1 - 0.1, base + 0.75, "#3d5a80", outline=True),
             box(d0 + 0.3, base + 0.05, d0 + 0.8, base + 0.6, "#bfe8f7", gradient="#8fc7dd", outline=0.03)]
    for i in range(8):
        near.append(poly([(d0 + i * 0.25, base + 0.95), (d0 + (i + 1) * 0.25, base + 0.95),
                          (d0 + (i + 1) * 0.25 + 0.05, base + 0.72), (d0 + i * 0.25 + 0.05, base + 0.72)],
                         "#d8343a" if i % 2 == 0 else "#ffffff", outline=0.03))
    skyline = sprites.add("NY.Skyline", sprite(shifted(far + mid, pos[1])))
    street = sprites.add("NY.Buildings", sprite(shifted(near, pos[1])))
    names = [sprites.add(f"Cloud.{i}", cloud(s)) for i, s in enumerate((1.0, 0.75, 1.25))]
    # a neon sign on the deli that flickers
    neon_on = sprites.add("NY.Neon.On", sprite([rect(0, 0, 1.0, 0.36, "#2a1838", radius=0.08, outline=0.04),
                                                 line([(-0.35, -0.08), (-0.35, 0.08), (-0.2, -0.08), (-0.2, 0.08)], 0.05,
                                                      "#ff5fb3"),
                                                 circle(0.02, 0, 0.09, "#ff5fb3", outline=False),
                                                 circle(0.02, 0, 0.045, "#2a1838", outline=False),
                                                 line([(0.2, 0.08), (0.2, -0.08), (0.35, -0.08)], 0.05, "#6ff2ff")]))
    neon_off = sprites.add("NY.Neon.Off", sprite([rect(0, 0, 1.0, 0.36, "#2a1838", radius=0.08, outline=0.04),
                                                   line([(-0.35, -0.08), (-0.35, 0.08), (-0.2, -0.08), (-0.2, 0.08)],
                                                        0.05, "#6b3a58"),
                                                   circle(0.02, 0, 0.09, "#6b3a58", outline=False),
                                                   circle(0.02, 0, 0.045, "#2a1838", outline=False),
                                                   line([(0.2, 0.08), (0.2, -0.08), (0.35, -0.08)], 0.05, "#3a6f77")]))
    sk = Skeleton("flicker")
    sk.bone("root")
    sk.bone("on", "root")
    sk.slot("off", "root", neon_off)
    sk.slot("on", "on", neon_on)
    sk.animation("flicker", {"on": {"scale": keys((0, 1, 1), (2.2, 0, 0), (2.35, 1, 1), (2.5, 0, 0), (2.6, 1, 1),
                                                  (4.0, 1, 1), ease="stepped")}})
    skeletons.add("NY.Neon", sk.record())
    children = [clouds_node(names, [(-6, 4.2, 0), (1.5, 4.6, 1), (6.5, 3.9, 2), (-1.5, 3.6, 1)], pos[1]),
                node("Skyline", components=[sprite_renderer(skyline, "Default", -8)]),
                node("Buildings", components=[sprite_renderer(street, "Default", -8)]),
                node("Neon", position=(1.95, base + 1.25 - pos[1]), components=[skeleton_component("NY.Neon", "Default", -8)])]
    return sky, children


def road_shapes(top_strip, curb, asphalt, marking, dashed=True, far_curb=True):
    shapes = []
    if far_curb:
        shapes += [box(-VIEW_X, FAR_CURB, VIEW_X, ROAD_TOP, top_strip, outline=False, gradient=shade(top_strip, 0.9)),
                   box(-VIEW_X, FAR_CURB - 0.08, VIEW_X, FAR_CURB, curb, outline=False)]
    shapes.append(box(-VIEW_X, ROAD_BOTTOM, VIEW_X, FAR_CURB - 0.08, asphalt, outline=False, gradient=shade(asphalt, 0.85)))
    mid = (FAR_CURB + ROAD_BOTTOM) / 2 - 0.05
    if dashed:
        x = -VIEW_X
        while x < VIEW_X:
            shapes.append(box(x, mid - 0.04, x + 0.9, mid + 0.04, marking, outline=False))
            x += 1.7
    else:
        shapes += [box(-VIEW_X, mid - 0.07, VIEW_X, mid - 0.02, marking, outline=False),
                   box(-VIEW_X, mid + 0.02, VIEW_X, mid + 0.07, marking, outline=False)]
    return shapes


def newyork_road(sprites, pos):
    shapes = road_shapes("#bcb7b0", "#8d8882", "#4b4e57", "#f4f1e8")
    # a manhole and a few cracks
    shapes += [ellipse(-5.6, -2.45, 0.55, 0.14, "#34363d", outline=0.03),
               ellipse(-5.6, -2.45, 0.4, 0.09, "#2b2d33", outline=False),
               line([(3.1, -2.6), (3.4, -2.5), (3.5, -2.65)], 0.03, "#393b43"),
               line([(-8.0, -1.2), (-7.7, -1.1)], 0.03, "#393b43")]
    road = sprites.add("NY.Road", sprite(shifted(shapes, pos[1])))
    steam = node("Steam", position=(-5.6, -2.45 - pos[1]), components=[{
        "type": "ParticleSystem", "sortingLayer": "Default", "sortingOrder": -7, "playOnAwake": True,
        "looping": True, "duration": 2, "emissionRate": 5, "startLifetime": [1.6, 2.4], "startSpeed": [0.3, 0.6],
        "startSize": [0.3, 0.5], "direction": 90, "spread": 25, "gravity": -0.1, "drag": 0.3,
        "sizeOverLifetimeEnd": 3.0, "alphaOverLifetimeEnd": 0, "startColors": ["#ffffffa0", "#e6e9eea0"],
        "sprite": "Fx.Puff", "shapeRadius": 0.2, "randomSeed": 11}])
    return road, [steam]


def pavement_shapes(curb, stone, joints, slab=1.25):
    shapes = [box(-VIEW_X, PAVEMENT_BOTTOM, VIEW_X, ROAD_BOTTOM - 0.14, stone, outline=False, gradient=shade(stone, 0.9)),
              box(-VIEW_X, ROAD_BOTTOM - 0.16, VIEW_X, ROAD_BOTTOM + 0.02, curb, outline=False, gradient=shade(curb, 0.8))]
    x = -VIEW_X
    while x < VIEW_X:
        shapes.append(line([(x, ROAD_BOTTOM - 0.16), (x - 0.35, PAVEMENT_BOTTOM)], 0.03, joints))
        x += slab
    shapes.append(line([(-VIEW_X, -4.25), (VIEW_X, -4.25)], 0.03, joints))
    return shapes


def lamp_post(x, base, top, color="#3b4a5a"):
    return [rect(x, base + 0.1, 0.3, 0.2, color, outline=0.03),
            box(x - 0.06, base + 0.2, x + 0.06, top, color, outline=0.03),
            line([(x, top), (x + 0.1, top + 0.25), (x + 0.55, top + 0.3)], 0.08, color),
            poly([(x + 0.4, top + 0.3), (x + 0.75, top + 0.3), (x + 0.68, top + 0.15), (x + 0.47, top + 0.15)], color),
            ellipse(x + 0.575, top + 0.12, 0.12, 0.06, "#ffe98a", outline=0.02)]


def hydrant(x, base):
    return [box(x - 0.17, base, x + 0.17, base + 0.5, "#d8343a", gradient="#a82228", radius=0.06),
            poly(arc_points(x, base + 0.5, 0.2, 0.18, 0, 180, 8), "#d8343a"),
            rect(x, base + 0.08, 0.46, 0.1, "#a82228", outline=0.03),
            circle(x - 0.22, base + 0.35, 0.07, "#e8e0c8", outline=0.03),
            circle(x + 0.22, base + 0.35, 0.07, "#e8e0c8", outline=0.03)]


def trash_can(x, base):
    return [poly([(x - 0.3, base + 0.85), (x + 0.3, base + 0.85), (x + 0.24, base), (x - 0.24, base)], "#4f7a4a",
                 gradient="#35553a")] + \
        [line([(x - 0.27 + 0.11 * i, base + 0.83), (x - 0.22 + 0.09 * i, base + 0.03)], 0.025, "#2f4a2c") for i in range(6)] + \
        [rect(x, base + 0.88, 0.68, 0.08, "#35553a", outline=0.03),
         poly([(x - 0.15, base + 0.92), (x + 0.05, base + 1.08), (x + 0.2, base + 0.92)], "#e8e0c8", outline=0.03)]


def traffic_light(sprites, skeletons, key, x, base):
    pole = sprites.add(key + ".Pole", sprite([box(-0.06, 0, 0.06, 2.9, "#2f353c", outline=0.03),
                                               rect(0, 0.08, 0.3, 0.16, "#2f353c", outline=0.03),
                                               box(-0.22, 2.05, 0.22, 3.15, "#2f353c", radius=0.08)] +
                                              [circle(0, 2.25 + 0.34 * i, 0.12, "#1b1e22", outline=0.02) for i in range(3)]))
    lamps = [sprites.add(f"{key}.{n}", sprite([circle(0, 0, 0.12, c, outline=0.02)]))
             for n, c in (("Green", "#46d160"), ("Amber", "#ffc53a"), ("Red", "#ff4a3d"))]
    sk = Skeleton("cycle")
    sk.bone("root")
    sk.slot("pole", "root", pole)
    for i, n in enumerate(("green", "amber", "red")):
        sk.bone(n, "root", (0, 2.25 + 0.34 * i))
        sk.slot(n, n, lamps[i])
    T = 9.0
    sk.animation("cycle", {
        "green": {"scale": keys((0, 1, 1), (4.0, 0, 0), (T, 1, 1), ease="stepped")},
        "amber": {"scale": keys((0, 0, 0), (4.0, 1, 1), (5.2, 0, 0), (T, 0, 0), ease="stepped")},
        "red": {"scale": keys((0, 0, 0), (5.2, 1, 1), (T, 0, 0), ease="stepped")},
    })
    skeletons.add(key, sk.record())
    return key


def newyork_sidewalk(sprites, skeletons, pos):
    pave = sprites.add("NY.Sidewalk", sprite(shifted(pavement_shapes("#aaa59e", "#d3cdc4", "#b0a99f"), pos[1])))
    base = ROAD_BOTTOM - 0.2
    props = sprites.add("NY.Props", sprite(shifted(lamp_post(4.3, base, 0.9) + lamp_post(-7.9, base, 0.9) +
                                                   hydrant(6.5, base) + trash_can(2.6, base), pos[1])))
    light = traffic_light(sprites, skeletons, "NY.TrafficLight", 8.3, base)
    return pave, [node("Props", components=[sprite_renderer(props, "Other Level Background Items", -5)]),
                  node("TrafficLight", position=(8.3, base - pos[1]),
                       components=[skeleton_component(light, "Other Level Background Items", -5)])]


# ---------------------------------------------------------------- helpers of the other locations (loc_*.py)


def sun(x, y, r, color):
    return [circle(x, y, r * 1.35, alpha(color, 0.25), outline=False), circle(x, y, r, color, outline=False)]


def palm(x, base, h):
    trunk = [poly([(x - 0.1, base), (x + 0.1, base), (x + 0.22, base + h), (x + 0.06, base + h)], "#9a6b3f",
                  gradient="#7a5230")]
    fronds = [ellipse(x + 0.14 + dx, base + h + dy, 0.7, 0.16, "#4f9a3f") for dx, dy in
              ((-0.55, 0.05), (0.55, 0.05), (-0.35, 0.25), (0.4, 0.25), (0, 0.35))]
    return trunk + fronds


def location_art(kind):
    """The module that draws a location of its own (loc_<kind>.py), or None (New York is drawn here)."""
    name = "loc_" + kind.lower()
    return importlib.import_module(name) if importlib.util.find_spec(name) else None


def scenery_template(templates, name, root_sprite, children):
    templates.add(name, node(components=[sprite_renderer(root_sprite, "Default", 0)], children=children))


def build_all(sprites, skeletons, templates, locations):
    for loc in locations:
        kind = loc["locationType"]
        pos = [tuple(p) for p in loc["mainLocationElementsPositions"]]
        names = loc["locationTemplates"]
        own = location_art(kind)
        if own:
            bg, road, side = own.scenery(sprites, skeletons, pos[0], pos[1], pos[2])
        else:
            bg = newyork_background(sprites, skeletons, pos[0])
            road = newyork_road(sprites, pos[1])
            side = newyork_sidewalk(sprites, skeletons, pos[2])
        for name, (root, children) in zip(names, (bg, road, side)):
            scenery_template(templates, name, root, children)
