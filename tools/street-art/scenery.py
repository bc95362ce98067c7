"""The five locations' scenery: background (sky, skyline, clouds), road and pavement, each a
template whose root picture takes the location's drawing order. Coordinates here are world
units; each template subtracts its own position."""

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


# ---------------------------------------------------------------- simpler locations


def sun(x, y, r, color):
    return [circle(x, y, r * 1.35, alpha(color, 0.25), outline=False), circle(x, y, r, color, outline=False)]


def palm(x, base, h):
    trunk = [poly([(x - 0.1, base), (x + 0.1, base), (x + 0.22, base + h), (x + 0.06, base + h)], "#9a6b3f",
                  gradient="#7a5230")]
    fronds = [ellipse(x + 0.14 + dx, base + h + dy, 0.7, 0.16, "#4f9a3f") for dx, dy in
              ((-0.55, 0.05), (0.55, 0.05), (-0.35, 0.25), (0.4, 0.25), (0, 0.35))]
    return trunk + fronds


def dakar(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(3)
    sky = sprites.add("Dakar.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP - 0.5, VIEW_X, 5.9, "#f2b65e", outline=False,
                                                       gradient="#fde6bb")] + sun(5.5, 3.6, 0.8, "#fff3c4"), pos_bg[1])))
    houses = []
    x = -VIEW_X
    while x < VIEW_X:
        w = rng.uniform(1.6, 2.6)
        h = rng.uniform(1.0, 1.9)
        col = rng.choice(["#d9a066", "#e8bf85", "#c98a55", "#e3b27a"])
        houses += [box(x, ROAD_TOP, x + w, ROAD_TOP + h, col, gradient=shade(col, 0.85)),
                   box(x - 0.05, ROAD_TOP + h, x + w + 0.05, ROAD_TOP + h + 0.12, shade(col, 0.75))]
        houses += [box(x + 0.3, ROAD_TOP + 0.4, x + 0.65, ROAD_TOP + 0.85, "#5b8fb0", outline=0.03),
                   box(x + w - 0.75, ROAD_TOP, x + w - 0.35, ROAD_TOP + 0.8, "#7b4a2a", outline=0.03, radius=0.05)]
        if rng.random() < 0.5:
            houses += palm(x + w + 0.1, ROAD_TOP, rng.uniform(1.8, 2.6))
        x += w + rng.uniform(0.2, 0.7)
    town = sprites.add("Dakar.Town", sprite(shifted(houses, pos_bg[1])))
    clouds = [sprites.add("Cloud.Warm", cloud(0.9, "#fff6e6"))]
    bg_children = [clouds_node(clouds, [(-5, 4.3, 0), (2, 4.0, 0)], pos_bg[1]),
                   node("Town", components=[sprite_renderer(town, "Default", -8)])]
    road = sprites.add("Dakar.Road", sprite(shifted(road_shapes("#d8bf91", "#b89a6c", "#8c7a66", "#f4ead2"), pos_road[1])))
    side = sprites.add("Dakar.Sidewalk", sprite(shifted(pavement_shapes("#c9a978", "#e6cd9c", "#cdb184", 1.8),
                                                        pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])


def airport(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(5)
    sky = sprites.add("Airport.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#7fc4ef", outline=False,
                                                         gradient="#dff3fc")], pos_bg[1])))
    shapes = [box(-VIEW_X, ROAD_TOP, VIEW_X, ROAD_TOP + 0.25, "#b9c2c9", outline=False)]
    shapes += [box(-9.0, ROAD_TOP + 0.2, 5.5, ROAD_TOP + 2.1, "#dfe6ec", gradient="#c3ced8"),
               box(-9.2, ROAD_TOP + 2.1, 5.7, ROAD_TOP + 2.35, "#8e9aa6")]
    for i in range(24):
        x = -8.85 + i * 0.6
        shapes.append(box(x, ROAD_TOP + 0.45, x + 0.5, ROAD_TOP + 1.9, "#6fb2dc", gradient="#3f86b8", outline=0.03))
    shapes += [box(6.6, ROAD_TOP, 7.3, ROAD_TOP + 3.3, "#cfd8df", gradient="#aab6c0"),
               poly([(6.2, ROAD_TOP + 3.3), (7.7, ROAD_TOP + 3.3), (7.5, ROAD_TOP + 4.0), (6.4, ROAD_TOP + 4.0)],
                    "#4f8fc0", gradient="#2f6b9a"),
               box(6.3, ROAD_TOP + 4.0, 7.6, ROAD_TOP + 4.15, "#8e9aa6"),
               line([(6.95, ROAD_TOP + 4.15), (6.95, ROAD_TOP + 4.6)], 0.05, INK)]
    plane = [ellipse(0, 0, 1.6, 0.28, "#ffffff", gradient="#d8dde2"),
             poly([(-0.2, 0), (0.4, 0), (-0.5, -0.9), (-0.8, -0.9)], "#d8dde2"),
             poly([(-1.2, 0.1), (-1.45, 0.1), (-1.7, 0.75), (-1.5, 0.75)], "#3f7fc9"),
             line([(0.6, 0.08), (1.2, 0.08)], 0.06, "#3f7fc9")] + \
        [circle(-0.8 + 0.25 * i, 0.06, 0.05, "#3f86b8", outline=False) for i in range(7)]
    shapes += [group(plane, (-3.0, 3.9), rotation=8, scale=0.9)]
    terminal = sprites.add("Airport.Terminal", sprite(shifted(shapes, pos_bg[1])))
    clouds = [sprites.add("Cloud.Small", cloud(0.7))]
    bg_children = [clouds_node(clouds, [(-6.5, 4.5, 0), (3.0, 4.1, 0), (8.0, 4.6, 0)], pos_bg[1]),
                   node("Terminal", components=[sprite_renderer(terminal, "Default", -8)])]
    road_sh = road_shapes("#c7ccd1", "#9aa1a8", "#55595f", "#ffd23a", dashed=False)
    road_sh += [box(x, -2.7, x + 0.5, -2.62, "#ffffff", outline=False) for x in range(-10, 11, 2)]
    road = sprites.add("Airport.Road", sprite(shifted(road_sh, pos_road[1])))
    side = sprites.add("Airport.Sidewalk", sprite(shifted(pavement_shapes("#9ea6ad", "#d5dadf", "#b6bdc3", 1.0),
                                                          pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])


def village(sprites, skeletons, pos_bg, pos_road, pos_side):
    sky = sprites.add("Village.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#92d2f4", outline=False,
                                                         gradient="#e3f6fd")] + sun(-6.0, 3.8, 0.7, "#fff3b0"), pos_bg[1])))
    # hills as upper halves only: nothing of the background may reach below the road's top
    shapes = [poly(arc_points(-4.5, ROAD_TOP, 7.5, 1.8, 0, 180, 24), "#8fcf6a", outline=False),
              poly(arc_points(5.0, ROAD_TOP, 8.0, 1.5, 0, 180, 24), "#7cc25a", outline=False),
              box(-VIEW_X, ROAD_TOP, VIEW_X, ROAD_TOP + 0.6, "#86c763", outline=False)]
    bx = 2.2  # a red barn
    shapes += [box(bx - 1.2, ROAD_TOP + 0.3, bx + 1.2, ROAD_TOP + 1.8, "#c2412f", gradient="#9a3023"),
               poly([(bx - 1.35, ROAD_TOP + 1.8), (bx + 1.35, ROAD_TOP + 1.8), (bx, ROAD_TOP + 2.7)], "#8a2b20"),
               box(bx - 0.45, ROAD_TOP + 0.3, bx + 0.45, ROAD_TOP + 1.3, "#f1e6d0"),
               line([(bx - 0.45, ROAD_TOP + 0.3), (bx + 0.45, ROAD_TOP + 1.3)], 0.06, "#c2412f"),
               line([(bx + 0.45, ROAD_TOP + 0.3), (bx - 0.45, ROAD_TOP + 1.3)], 0.06, "#c2412f")]
    for i in range(22):  # a fence along the road
        x = -VIEW_X + 0.3 + i * 1.0
        shapes.append(box(x - 0.05, ROAD_TOP, x + 0.05, ROAD_TOP + 0.55, "#a37b52", outline=0.025))
    shapes += [box(-VIEW_X, ROAD_TOP + 0.3, VIEW_X, ROAD_TOP + 0.38, "#a37b52", outline=0.025),
               box(-VIEW_X, ROAD_TOP + 0.45, VIEW_X, ROAD_TOP + 0.53, "#a37b52", outline=0.025)]
    wx = -5.5
    shapes += [poly([(wx - 0.35, ROAD_TOP + 0.3), (wx + 0.35, ROAD_TOP + 0.3), (wx + 0.15, ROAD_TOP + 2.6),
                     (wx - 0.15, ROAD_TOP + 2.6)], "#e8e0c8", gradient="#c8c0a8")]
    farm = sprites.add("Village.Farm", sprite(shifted(shapes, pos_bg[1])))
    blades = sprites.add("Village.Blades", sprite([group([box(-0.06, 0, 0.06, 1.3, "#f4efe2", outline=0.03),
                                                          box(0.06, 0.3, 0.3, 1.25, "#d9cfb5", outline=0.03)], rotation=a)
                                                   for a in (0, 90, 180, 270)] + [circle(0, 0, 0.12, "#7a5230")]))
    sk = Skeleton("turn")
    sk.bone("root")
    sk.slot("blades", "root", blades)
    sk.animation("turn", {"root": {"rotate": keys((0, 0), (6, -360), ease="linear")}})
    skeletons.add("Village.Windmill", sk.record())
    clouds = [sprites.add("Cloud.Round", cloud(1.1))]
    bg_children = [clouds_node(clouds, [(-2, 4.4, 0), (5.5, 4.0, 0)], pos_bg[1]),
                   node("Farm", components=[sprite_renderer(farm, "Default", -7)]),
                   node("Windmill", position=(wx, ROAD_TOP + 2.6 - pos_bg[1]),
                        components=[skeleton_component("Village.Windmill", "Default", -7)])]
    road = sprites.add("Village.Road", sprite(shifted(road_shapes("#86c763", "#6fa852", "#9a7650", "#b89670",
                                                                  far_curb=True), pos_road[1])))
    grass = pavement_shapes("#6fa852", "#8fcf6a", "#7ab95a", 3.0)
    grass += [poly([(x, -3.2), (x + 0.05, -3.0), (x + 0.1, -3.2)], "#5f9a45", outline=False) for x in range(-10, 11)]
    side = sprites.add("Village.Sidewalk", sprite(shifted(grass, pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])


def nostalgia(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(9)
    sky = sprites.add("Nostalgia.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#e9c98f", outline=False,
                                                           gradient="#f6ead0")], pos_bg[1])))
    shapes = []
    blocks = [(-10.5, -7.6, 2.2, "#c98f6a"), (-7.6, -4.4, 2.8, "#b7a27a"), (-4.4, -1.2, 2.0, "#d4b48c"),
             (-1.2, 2.4, 3.1, "#a8735a"), (2.4, 5.2, 2.4, "#c7a57f"), (5.2, 8.0, 2.9, "#b48a67"), (8.0, 10.5, 2.1, "#cfae84")]
    for x0, x1, h, col in blocks:
        shapes += building(x0 + 0.05, x1 - 0.05, ROAD_TOP, ROAD_TOP + h, col, rng, cols=3, lit="#ffe7a8", dark="#6f6a5a",
                           trim=shade(col, 0.7))
    cx = 0.6  # a cinema with its marquee
    shapes += [box(cx - 1.4, ROAD_TOP + 1.1, cx + 1.4, ROAD_TOP + 1.6, "#d8343a", radius=0.06),
               box(cx - 1.25, ROAD_TOP + 1.17, cx + 1.25, ROAD_TOP + 1.53, "#f6ead0", outline=0.03)]
    shapes += [circle(cx - 1.3 + i * 0.2, ROAD_TOP + 1.65, 0.05, "#ffe98a", outline=0.02) for i in range(14)]
    town = sprites.add("Nostalgia.Town", sprite(shifted(shapes, pos_bg[1])))
    clouds = [sprites.add("Cloud.Sepia", cloud(0.9, "#fbf3e2"))]
    bg_children = [clouds_node(clouds, [(-4, 4.4, 0), (4.5, 4.1, 0)], pos_bg[1]),
                   node("Town", components=[sprite_renderer(town, "Default", -7)])]
    cobbles = road_shapes("#b9ab92", "#8f8270", "#6f665c", "#e6dcc6")
    for i in range(60):
        x = rng.uniform(-VIEW_X, VIEW_X)
        y = rng.uniform(ROAD_BOTTOM + 0.1, FAR_CURB - 0.2)
        cobbles.append(ellipse(x, y, 0.18, 0.07, "#7a7166", outline=False))
    road = sprites.add("Nostalgia.Road", sprite(shifted(cobbles, pos_road[1])))
    side = sprites.add("Nostalgia.Sidewalk", sprite(shifted(pavement_shapes("#9c8f7a", "#cdbfa5", "#b2a58c", 0.9)
                                                            + lamp_post(-7.5, ROAD_BOTTOM - 0.2, 0.8, "#2f2a24"),
                                                            pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])


def scenery_template(templates, name, root_sprite, children):
    templates.add(name, node(components=[sprite_renderer(root_sprite, "Default", 0)], children=children))


def build_all(sprites, skeletons, templates, locations):
    for loc in locations:
        kind = loc["locationType"]
        pos = [tuple(p) for p in loc["mainLocationElementsPositions"]]
        names = loc["locationTemplates"]
        if kind == "NewYork":
            bg = newyork_background(sprites, skeletons, pos[0])
            road = newyork_road(sprites, pos[1])
            side = newyork_sidewalk(sprites, skeletons, pos[2])
        else:
            bg, road, side = {"Dakar": dakar, "Airport": airport, "Village": village, "Nostalgia": nostalgia}[kind](
                sprites, skeletons, pos[0], pos[1], pos[2])
        for name, (root, children) in zip(names, (bg, road, side)):
            scenery_template(templates, name, root, children)
