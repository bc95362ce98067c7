"""Dakar: a market street under painted houses, a mosque and the lighthouse on its twin hills, and
the town's own animals and bystander. What moves: the lighthouse's sweeping beam, the flag, the
palms, the cloths and awning fringes of the market stalls, gulls gliding over the roofs, dust
blowing along the road, and the peanut roaster's glowing coals and smoke on the pavement."""

import math

import animals
import motion
from art import box, circle, ellipse, line, poly, rect, shade, sprite, group, alpha, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, shifted, cloud, clouds_node, road_shapes, pavement_shapes,
                     sun, lamp_post)

BG_ORDER = -8
ROAD_ORDER = -7
PROPS_LAYER = "Other Level Background Items"
GREEN, YELLOW, RED = "#1f9a4a", "#f7d23a", "#e0392f"


# ---------------------------------------------------------------- the bystander: a market woman


def headwrap():
    """A wax-print head wrap over the head bone (the head's centre is 0.62 above it)."""
    cy = 0.62
    cloth, dots = "#f08a24", "#1f9a4a"
    shapes = [poly(arc_points(0.02, cy + 0.1, 0.7, 0.72, 5, 180, 14) + [(-0.62, cy + 0.02), (0.66, cy + 0.12)], cloth,
                   gradient=shade(cloth, 0.8)),
              ellipse(-0.1, cy + 0.86, 0.34, 0.2, shade(cloth, 0.9)),
              ellipse(0.25, cy + 0.8, 0.26, 0.17, cloth),
              line(arc_points(0.02, cy + 0.1, 0.66, 0.3, 15, 170, 10), 0.06, shade(cloth, 0.65))]
    shapes += [circle(x, cy + y, 0.05, dots, outline=False) for x, y in
               ((-0.4, 0.45), (-0.1, 0.6), (0.25, 0.5), (0.45, 0.3), (-0.25, 0.25), (0.05, 0.3), (-0.45, 0.12))]
    return sprite(shapes)


def hand_fan():
    """A woven straw fan held in the front hand."""
    return sprite([line([(0.02, -0.9), (0.28, -0.55)], 0.06, "#8a5a36"),
                   circle(0.42, -0.38, 0.26, "#e8c27a", gradient="#c99a4e"),
                   circle(0.42, -0.38, 0.16, "#d8343a", outline=0.02),
                   circle(0.42, -0.38, 0.06, "#1f9a4a", outline=False)])


def fanning(sk):
    """Idle in the heat: she fans herself slowly. Caught: she leans away, holds her nose with the back
    hand and fans the smell back at the player as fast as she can."""
    T = 2.4
    sk.animations.pop("idle", None)
    sk.animation("idle", {
        "torso": {"scale": cycle([(1, 1), (1.02, 1.03)], T)},
        "head": {"rotate": cycle([2, -3, 2, 4], T)},
        "armF": {"rotate": cycle([55, 75, 55, 75], T)},
        "armB": {"rotate": cycle([-6, 3], T)},
    })
    fan = [(0, 55), (0.2, 95)] + [(0.32 + 0.12 * i, 115 if i % 2 == 0 else 70) for i in range(11)] + [(1.9, 90)]
    sk.animation("react_lose", {
        "head": {"rotate": keys((0, 0), (0.2, 20), (0.5, 12), (0.8, 20), (1.1, 12), (1.9, 16))},
        "torso": {"rotate": keys((0, 0), (0.25, 10), (1.9, 8))},
        "armF": {"rotate": keys(*fan)},
        "armB": {"rotate": keys((0, 0), (0.3, 155), (1.9, 150))},
        "hips": {"translate": keys((0, 0, 0), (0.12, 0, 0.1), (0.3, -0.14, 0), (1.9, -0.16, 0))},
    }, play_times=1)
    sk.slot("wrap", "head", "Dakar.Headwrap")


BYSTANDER = dict(scale=1.0, look=look(skin="dark", hair="#1f1a17", hair_style="short", top="#2f8fd0", bottom="#2f8fd0",
                                      dress=True, shoes="#7b4a2a", lipstick=True), prop=hand_fan(), react=fanning)


# ---------------------------------------------------------------- the pavement's animals


def fenec_startle(sk, model):
    """The fennec's big ears shoot up, it springs high with a twist, lands, shakes itself and trots on."""
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.12, 0, -0.08), (0.4, -0.05, 0.75), (0.65, -0.1, 0), (0.75, -0.1, -0.04),
                                   (1.1, 0, 0)),
                 "rotate": keys((0, 0), (0.12, -8), (0.4, 18), (0.6, -6), (0.75, 0), (0.85, 6), (0.95, -6), (1.1, 0)),
                 "scale": keys((0, 1, 1), (0.12, 1.1, 0.8), (0.4, 0.92, 1.12), (0.65, 1.1, 0.88), (0.8, 1, 1))},
        "head": {"rotate": keys((0, 0), (0.12, 15), (0.4, 25), (0.75, 0), (0.85, 12), (0.95, -12), (1.1, 0)),
                 "scale": keys((0, 1, 1), (0.12, 0.95, 1.2), (0.75, 0.95, 1.2), (1.1, 1, 1))},
        "tail": {"rotate": keys((0, 0), (0.2, 50), (0.6, 30), (0.85, -20), (1.1, 0))},
        "legFF": {"rotate": keys((0, 0), (0.4, 45), (0.65, 0))},
        "legFB": {"rotate": keys((0, 0), (0.4, 40), (0.65, 0))},
        "legBF": {"rotate": keys((0, 0), (0.4, -45), (0.65, 0))},
        "legBB": {"rotate": keys((0, 0), (0.4, -40), (0.65, 0))},
    }, play_times=1)


def snake_startle(sk, model):
    """The snake rears its front up, hisses and strikes at the air twice, then slides away."""
    rear = {"s3": 18, "s4": 32, "s5": 28, "s6": -18, "head": -52}
    react = {bone: {"rotate": keys((0, 0), (0.3, angle), (1.1, angle), (1.4, 0))} for bone, angle in rear.items()}
    react["head"]["translate"] = keys((0, 0, 0), (0.45, 0, 0), (0.55, 0.12, 0), (0.65, 0, 0), (0.8, 0, 0),
                                      (0.9, 0.12, 0), (1.0, 0, 0))
    react["s0"] = {"translate": keys((0, 0, 0), (0.3, -0.05, 0), (1.1, -0.05, 0), (1.4, 0, 0))}
    for i in (1, 2):
        react[f"s{i}"] = {"rotate": keys((0, 0), (0.3, -14 if i == 1 else 10), (1.1, -14 if i == 1 else 10), (1.4, 0))}
    sk.animation("react", react, play_times=1)


def cat_startle(sk, model):
    """The street cat leaps straight up with its legs splayed and its fur on end, and flees on landing."""
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.1, 0, -0.04), (0.35, 0, 0.7), (0.6, 0, 0.55), (0.8, 0, 0),
                                   (1.0, 0.1, 0)),
                 "scale": keys((0, 1, 1), (0.1, 1.05, 0.9), (0.35, 1.15, 1.2), (0.6, 1.15, 1.2), (0.8, 1, 1))},
        "tail": {"rotate": keys((0, 0), (0.1, -60), (0.8, -60), (1.0, 0)),
                 "scale": keys((0, 1, 1), (0.1, 1.2, 1.7), (0.8, 1.2, 1.7), (1.0, 1, 1))},
        "head": {"rotate": keys((0, 0), (0.1, 20), (0.6, 15), (0.8, -5), (1.0, 0))},
        "legFF": {"rotate": keys((0, 0), (0.35, 55), (0.6, 55), (0.8, 0))},
        "legFB": {"rotate": keys((0, 0), (0.35, 35), (0.6, 35), (0.8, 0))},
        "legBF": {"rotate": keys((0, 0), (0.35, -55), (0.6, -55), (0.8, 0))},
        "legBB": {"rotate": keys((0, 0), (0.35, -35), (0.6, -35), (0.8, 0))},
    }, play_times=1)


SANDY_CAT = ("quad", dict(animals.ANIMALS["Cat"][1], color="#d9a05b", belly="#f3dcb5", stripes="#b0713a"))
ELEMENTS = {"Fenec": (None, fenec_startle), "Snake": (None, snake_startle), "Cat": (SANDY_CAT, cat_startle)}


def pavement(sprites, skeletons, templates, name, kind):
    model, animate = ELEMENTS.get(kind, (None, None))
    return animals.build(sprites, skeletons, templates, name, kind, model=model, animate=animate)


# ---------------------------------------------------------------- the background


def house(x0, x1, h, color, shutters, arch=False, balcony=False):
    top = ROAD_TOP + h
    shapes = [box(x0, ROAD_TOP, x1, top, color, gradient=shade(color, 0.86)),
              box(x0 - 0.06, top, x1 + 0.06, top + 0.14, shade(color, 0.75)),
              box(x0, ROAD_TOP, x1, ROAD_TOP + 0.28, shade(color, 0.8), outline=False)]
    w = x1 - x0
    n = max(1, int(w / 0.85))
    for row in range(1 if h < 1.7 else 2):
        y = ROAD_TOP + 0.75 + row * 0.85
        for i in range(n):
            cx = x0 + w * (i + 0.5) / n
            if row == 0 and i == n - 1:
                continue  # the door's place
            shapes += [box(cx - 0.16, y, cx + 0.16, y + 0.42, "#3b4a5a", outline=0.03),
                       box(cx - 0.3, y, cx - 0.16, y + 0.42, shutters, outline=0.025),
                       box(cx + 0.16, y, cx + 0.3, y + 0.42, shutters, outline=0.025)]
            if arch:
                shapes.append(poly(arc_points(cx, y + 0.42, 0.16, 0.14, 0, 180, 8), "#3b4a5a", outline=0.03))
    dx = x1 - w / (2 * n)
    shapes.append(box(dx - 0.22, ROAD_TOP, dx + 0.22, ROAD_TOP + 0.85, "#7b4a2a", outline=0.03, radius=0.05))
    shapes.append(poly(arc_points(dx, ROAD_TOP + 0.85, 0.22, 0.16, 0, 180, 8), shade(color, 0.7), outline=0.03))
    if balcony and h >= 1.7:
        y = ROAD_TOP + 1.58
        shapes.append(box(x0 + 0.15, y - 0.05, x1 - 0.15, y + 0.05, shade(color, 0.6), outline=0.03))
        shapes += [line([(x, y), (x, y + 0.3)], 0.035, INK) for x in [x0 + 0.2 + 0.18 * k for k in range(int((w - 0.3) / 0.18))]]
        shapes.append(line([(x0 + 0.15, y + 0.3), (x1 - 0.15, y + 0.3)], 0.04, INK))
    return shapes


HOUSES = [(-10.6, -8.7, 1.9, "#e0a458", "#2f8fd0", True, True), (-8.5, -6.9, 1.4, "#e9b9a4", "#1f9a4a", False, False),
          (-6.6, -4.6, 2.2, "#8cc4d8", "#f08a24", False, True), (-4.4, -2.9, 1.5, "#ecd27a", "#2f6fb3", True, False),
          (-2.7, -0.5, 2.0, "#c8684a", "#f1e9d8", True, True), (5.2, 6.9, 1.6, "#f1e9d8", "#2f8fd0", True, False),
          (7.1, 9.0, 2.1, "#e0a458", "#1f9a4a", False, True), (9.2, 10.8, 1.5, "#e9b9a4", "#2f6fb3", False, False)]


def far_hills():
    """The twin hills by the sea with the lighthouse on the right one."""
    shapes = [poly(arc_points(-7.8, ROAD_TOP, 2.6, 2.3, 0, 180, 20), "#e4c393", outline=False),
              poly(arc_points(-4.6, ROAD_TOP, 2.8, 2.9, 0, 180, 20), "#dcb787", outline=False)]
    lx, base = -4.6, ROAD_TOP + 2.85
    shapes += [poly([(lx - 0.22, base), (lx + 0.22, base), (lx + 0.14, base + 0.9), (lx - 0.14, base + 0.9)], "#f4efe6",
                    outline=0.03),
               box(lx - 0.2, base + 0.35, lx + 0.2, base + 0.5, "#d8343a", outline=0.02),
               box(lx - 0.2, base + 0.9, lx + 0.2, base + 0.98, "#3b4a5a", outline=0.02),
               box(lx - 0.12, base + 0.98, lx + 0.12, base + 1.2, "#fff3b0", outline=0.03),
               poly([(lx - 0.16, base + 1.2), (lx + 0.16, base + 1.2), (lx, base + 1.42)], "#d8343a", outline=0.03)]
    return shapes, (lx, base + 1.09)


def mosque():
    """A white mosque with a green dome and a tall minaret."""
    x0, x1, top = 0.2, 3.6, ROAD_TOP + 1.7
    dome_x = (x0 + x1) / 2
    shapes = [box(x0, ROAD_TOP, x1, top, "#f4efe6", gradient="#ddd3c2"),
              box(x0 - 0.05, top, x1 + 0.05, top + 0.12, "#cfc3ae"),
              box(dome_x - 0.7, top + 0.12, dome_x + 0.7, top + 0.45, "#f4efe6"),
              poly(arc_points(dome_x, top + 0.45, 0.72, 0.8, 0, 180, 18), "#2f9a62", gradient="#1f7a4a"),
              line([(dome_x, top + 1.25), (dome_x, top + 1.5)], 0.04, "#c9a23a")]
    shapes.append(line(arc_points(dome_x + 0.02, top + 1.56, 0.09, 0.09, 60, 300, 8), 0.04, "#c9a23a"))
    for i in range(4):
        cx = x0 + 0.5 + i * 0.8
        shapes += [box(cx - 0.2, ROAD_TOP + 0.3, cx + 0.2, ROAD_TOP + 1.05, "#3b6a5a", outline=0.03),
                   poly(arc_points(cx, ROAD_TOP + 1.05, 0.2, 0.22, 0, 180, 8), "#3b6a5a", outline=0.03)]
    mx = x1 + 0.45
    shapes += [box(mx - 0.28, ROAD_TOP, mx + 0.28, ROAD_TOP + 3.5, "#f4efe6", gradient="#ddd3c2"),
               box(mx - 0.38, ROAD_TOP + 2.7, mx + 0.38, ROAD_TOP + 2.85, "#cfc3ae"),
               box(mx - 0.36, ROAD_TOP + 3.5, mx + 0.36, ROAD_TOP + 3.62, "#cfc3ae"),
               poly([(mx - 0.3, ROAD_TOP + 3.62), (mx + 0.3, ROAD_TOP + 3.62), (mx, ROAD_TOP + 4.25)], "#2f9a62"),
               line([(mx, ROAD_TOP + 4.25), (mx, ROAD_TOP + 4.45)], 0.04, "#c9a23a")]
    shapes += [box(mx - 0.08, ROAD_TOP + 0.6 + 0.7 * k, mx + 0.08, ROAD_TOP + 0.9 + 0.7 * k, "#3b6a5a", outline=0.02)
               for k in range(3)]
    return shapes, (mx, ROAD_TOP + 3.05)


def baobab(x):
    trunk = [poly([(x - 0.45, ROAD_TOP), (x + 0.45, ROAD_TOP), (x + 0.32, ROAD_TOP + 1.5), (x + 0.7, ROAD_TOP + 2.0),
                   (x + 0.5, ROAD_TOP + 2.05), (x + 0.12, ROAD_TOP + 1.7), (x - 0.1, ROAD_TOP + 2.15),
                   (x - 0.25, ROAD_TOP + 2.1), (x - 0.3, ROAD_TOP + 1.6), (x - 0.75, ROAD_TOP + 1.95),
                   (x - 0.85, ROAD_TOP + 1.85), (x - 0.35, ROAD_TOP + 1.4)], "#a98a6a", gradient="#8a6e52")]
    return trunk + [ellipse(x + dx, ROAD_TOP + dy, rx, 0.28, "#6f9a3f") for dx, dy, rx in
                    ((-0.8, 2.0, 0.45), (0.6, 2.1, 0.5), (-0.15, 2.25, 0.55))]


def stall_frame(x0, x1, awning):
    """A market stall's posts, table and produce; its awning and cloths move (stall_moving)."""
    top = ROAD_TOP + 1.25
    shapes = [line([(x0 + 0.1, ROAD_TOP), (x0 + 0.1, top)], 0.07, "#6b4328"),
              line([(x1 - 0.1, ROAD_TOP), (x1 - 0.1, top)], 0.07, "#6b4328"),
              box(x0, ROAD_TOP + 0.1, x1, ROAD_TOP + 0.55, "#a8744a", gradient="#8a5a36"),
              box(x0 - 0.05, ROAD_TOP + 0.55, x1 + 0.05, ROAD_TOP + 0.62, "#6b4328", outline=0.03)]
    produce = [("#f08a24", 0.11), ("#7fbf3f", 0.12), ("#e0392f", 0.1), ("#f7d23a", 0.1)]
    x = x0 + 0.25
    k = 0
    while x < x1 - 0.2:
        c, r = produce[k % len(produce)]
        shapes += [circle(x + dx, ROAD_TOP + 0.72 + dy, r, c, outline=0.025) for dx, dy in
                   ((-0.12, 0), (0.12, 0), (0.0, 0.15))]
        x += 0.5
        k += 1
    return shapes


def stall_awning(width, colors):
    """The striped awning with its scalloped fringe, drawn from its left end."""
    n = int(width / 0.3)
    step = width / n
    shapes = [poly([(i * step, 0), ((i + 1) * step, 0), ((i + 1) * step + 0.04, -0.3), (i * step + 0.04, -0.3)],
                   colors[i % 2], outline=0.03) for i in range(n)]
    shapes += [poly(arc_points(i * step + step / 2 + 0.04, -0.3, step / 2, 0.12, 180, 360, 6), colors[i % 2], outline=0.025)
               for i in range(n)]
    return shapes


def cloth(color, pattern):
    """A length of wax-print cloth hung by its top edge."""
    return [box(-0.16, -0.75, 0.16, 0, color, outline=0.03)] + \
        [circle(0, -0.12 - 0.2 * k, 0.06, pattern, outline=False) for k in range(4)] + \
        [line([(-0.16, -0.22 - 0.2 * k), (0.16, -0.22 - 0.2 * k)], 0.025, shade(color, 0.7)) for k in range(3)]


STALLS = [(-8.4, -6.7, (RED, "#f4efe6"), ["#7b3fa0", GREEN]), (-2.4, -0.8, (GREEN, YELLOW), ["#2f6fb3", RED]),
          (5.6, 7.4, ("#2f6fb3", "#f4efe6"), [YELLOW, "#e07b12"])]


def stalls(sprites, skeletons, dy):
    """Each stall's awning flutters and its cloths sway, each at its own pace."""
    frames, nodes = [], []
    for i, (x0, x1, colors, cloths) in enumerate(STALLS):
        frames += stall_frame(x0, x1, colors)
        key = f"Dakar.Stall{i + 1}"
        sk = Skeleton("flutter")
        sk.bone("root")
        sk.bone("awning", "root")
        sk.slot("awning", "awning", sprites.add(key + ".Awning", sprite(stall_awning(x1 - x0 + 0.2, colors))))
        anims = {"awning": {"scale": cycle([(1, 1), (1, 0.9), (1, 1.04)], 1.3 + 0.2 * i)}}
        for j, c in enumerate(cloths):
            bone = sk.bone(f"cloth{j}", "root", (0.45 + j * 0.45, -0.32))
            sk.slot(bone, bone, sprites.add(f"{key}.Cloth{j}", sprite(cloth(c, "#f4efe6" if j else YELLOW))))
            anims[bone] = {"rotate": cycle([6, -5] if j % 2 else [-5, 6], 1.7 + 0.3 * j + 0.2 * i)}
        sk.animation("flutter", anims)
        skeletons.add(key, sk.record())
        nodes.append(node(f"Stall{i + 1}", position=(x0 - 0.1, ROAD_TOP + 1.55 - dy),
                          components=[skeleton_component(key, "Default", BG_ORDER)]))
    return frames, nodes


def palm(sprites, skeletons, key, x, h, period, dy):
    """A palm whose crown of fronds sways on its trunk."""
    trunk = [poly([(-0.1, 0), (0.1, 0), (0.2, h), (0.04, h)], "#9a6b3f", gradient="#7a5230")] + \
        [line([(-0.08 + 0.012 * k, 0.3 * k), (0.1 + 0.012 * k, 0.3 * k + 0.06)], 0.025, "#6b4a2a")
         for k in range(1, int(h / 0.3))]
    fronds = [group([ellipse(0.55, 0, 0.6, 0.13, "#4f9a3f" if k % 2 else "#5fae46"),
                     line([(0.0, 0), (1.1, 0)], 0.025, "#3b7a2f")], rotation=a) for k, a in
              enumerate((200, 160, 235, 305, 20, 340, 130))] + [circle(0.02, -0.05, 0.09, "#7a5230")]
    motion.swaying(sprites, skeletons, key, trunk, fronds, (0.12, h), 4.0, period, stretch=0.03)
    return node(key.split(".")[-1], position=(x, ROAD_TOP - dy), components=[skeleton_component(key, "Default", BG_ORDER)])


def gulls(sprites, skeletons):
    """Two gulls gliding over the roofs from left to right, their wings beating now and then."""
    body = sprites.add("Dakar.Gull.Body", sprite([ellipse(0, 0, 0.16, 0.06, "#f4f4f0", outline=0.02),
                                                  circle(0.15, 0.03, 0.05, "#f4f4f0", outline=0.02),
                                                  poly([(0.19, 0.03), (0.26, 0.01), (0.19, 0.0)], "#f2b84b", outline=False)]))
    wing = sprites.add("Dakar.Gull.Wing", sprite([poly([(0, 0), (-0.12, 0.16), (-0.34, 0.2), (-0.08, -0.02)], "#dcdcd6",
                                                       outline=0.02),
                                                  poly([(-0.26, 0.19), (-0.34, 0.2), (-0.3, 0.15)], INK, outline=False)]))
    sk = Skeleton("glide")
    sk.bone("root")
    T = 26.0
    anims = {"root": {"translate": keys((0, -11.5, 0), (T, 11.5, 0.6), ease="linear")}}
    for i, (dx, dy) in enumerate(((0, 0), (-0.9, -0.35))):
        b = sk.bone(f"gull{i}", "root", (dx, dy))
        sk.bone(f"wingB{i}", b, (0.0, 0.02))
        sk.bone(f"wingF{i}", b, (0.0, 0.02))
        sk.slot(f"wingB{i}", f"wingB{i}", wing, scale=(-1, 1))
        sk.slot(f"body{i}", b, body)
        sk.slot(f"wingF{i}", f"wingF{i}", wing)
        beat = keys((0, 0), (0.25, 35), (0.5, -15), (0.75, 35), (1.0, 0), (3.0 + i, 5), (4.0 + i, 0))
        anims[f"wingF{i}"] = {"rotate": beat}
        anims[f"wingB{i}"] = {"rotate": [[k[0], -k[1]] + k[2:] for k in beat]}
        anims[b] = {"translate": cycle([(dx, dy), (dx, dy + 0.25)], 5.0 + i)}
    sk.animation("glide", anims)
    skeletons.add("Dakar.Gulls", sk.record())
    return "Dakar.Gulls"


def lighthouse_beam(sprites, skeletons):
    """The lamp's beam swings round: seen from the side it sweeps to one side, narrows and sweeps to the other."""
    beam = sprites.add("Dakar.Beam", sprite([poly([(0, 0.05), (3.2, 0.45), (3.2, -0.3), (0, -0.05)], "#fff6c460",
                                                  outline=False)]))
    glow = sprites.add("Dakar.Lamp", sprite([circle(0, 0, 0.28, "#fff3b070", outline=False),
                                             circle(0, 0, 0.12, "#fff6d0", outline=False)]))
    sk = Skeleton("sweep")
    sk.bone("root")
    sk.bone("beam", "root")
    sk.bone("glow", "root")
    sk.slot("beam", "beam", beam)
    sk.slot("glow", "glow", glow)
    T = 6.0
    sk.animation("sweep", {
        "beam": {"scale": keys((0, 1, 1), (T / 4, 0.02, 1), (T / 2, -1, 1), (3 * T / 4, 0.02, 1), (T, 1, 1))},
        "glow": {"scale": keys((0, 1.4, 1.4), (T / 4, 0.7, 0.7), (T / 2, 1.4, 1.4), (3 * T / 4, 0.7, 0.7), (T, 1.4, 1.4))},
    })
    skeletons.add("Dakar.Lighthouse", sk.record())
    return "Dakar.Lighthouse"


def senegal_flag(sprites, skeletons):
    pole = [line([(0, 0), (0, 1.05)], 0.05, "#5a5a5a"), circle(0, 1.07, 0.04, "#c9a23a", outline=0.02)]
    w, h = 0.26, 0.52
    strips = [[box(0, -h, w, 0, GREEN, outline=0.02)],
              [box(0, -h, w, 0, YELLOW, outline=0.02),
               poly([(w / 2 + 0.1 * math.cos(math.radians(90 + 72 * k)), -h / 2 + 0.1 * math.sin(math.radians(90 + 72 * k)))
                     for k in (0, 2, 4, 1, 3)], GREEN, outline=False)],
              [box(0, -h, w, 0, RED, outline=0.02)]]
    return motion.waving_flag(sprites, skeletons, "Dakar.Flag", pole, strips, w, 1.02, period=1.1, swing=6)


def background(sprites, skeletons, pos):
    dy = pos[1]
    sky = sprites.add("Dakar.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP - 0.5, VIEW_X, 5.9, "#f2b65e", outline=False,
                                                       gradient="#fde6bb")] + sun(7.4, 3.9, 0.75, "#fff3c4"), dy)))
    hills, lamp = far_hills()
    far = sprites.add("Dakar.Hills", sprite(shifted(hills, dy)))
    town = []
    for x0, x1, h, col, shut, arch, balc in HOUSES:
        town += house(x0, x1, h, col, shut, arch, balc)
    holy, minaret_lamp = mosque()
    town += holy + baobab(4.6)
    # a washing line between two roofs
    town.append(line([(-6.5, ROAD_TOP + 2.0), (-4.7, ROAD_TOP + 2.0)], 0.025, INK))
    frames, stall_nodes = stalls(sprites, skeletons, dy)
    town += frames
    town_sprite = sprites.add("Dakar.Town", sprite(shifted(town, dy)))
    washing = motion.swaying(sprites, skeletons, "Dakar.Washing", [],
                             [box(-0.2, -0.45, 0.15, 0, "#e0392f", outline=0.025),
                              box(0.4, -0.3 - 0.08, 0.7, -0.08, "#f4efe6", outline=0.025),
                              poly([(0.95, -0.13), (1.3, -0.2), (1.25, -0.7), (1.0, -0.65)], "#2f8fd0", outline=0.025)],
                             (0, 0), 5, 2.1)
    minaret_light = motion.blinker(sprites, skeletons, "Dakar.MinaretLight", [circle(0, 0, 0.07, "#3b6a5a", outline=0.02)],
                                   [circle(0, 0, 0.16, "#b8ff9a60", outline=False),
                                    circle(0, 0, 0.07, "#b8ff9a", outline=0.02)], [(0, 1.2), (1.6, 2.8)], 4.0)
    palms = [palm(sprites, skeletons, f"Dakar.Palm{i + 1}", x, h, period, dy) for i, (x, h, period) in
             enumerate(((-7.0, 2.7, 3.2), (-0.3, 2.4, 2.7), (8.6, 3.0, 3.6)))]
    clouds = [sprites.add("Cloud.Warm", cloud(0.9, "#fff6e6"))]
    children = [clouds_node(clouds, [(-5, 4.3, 0), (2, 4.0, 0)], dy),
                node("Lighthouse", position=(lamp[0], lamp[1] - dy),
                     components=[skeleton_component(lighthouse_beam(sprites, skeletons), "Default", BG_ORDER)]),
                node("Hills", components=[sprite_renderer(far, "Default", BG_ORDER)]),
                node("Gulls", position=(0, 3.3 - dy), components=[skeleton_component(gulls(sprites, skeletons), "Default",
                                                                                      BG_ORDER)]),
                node("Town", components=[sprite_renderer(town_sprite, "Default", BG_ORDER)]),
                node("MinaretLight", position=(minaret_lamp[0], minaret_lamp[1] - dy),
                     components=[skeleton_component(minaret_light, "Default", BG_ORDER)]),
                node("Flag", position=(-1.6, ROAD_TOP + 2.14 - dy),
                     components=[skeleton_component(senegal_flag(sprites, skeletons), "Default", BG_ORDER)]),
                node("Washing", position=(-6.3, ROAD_TOP + 2.0 - dy),
                     components=[skeleton_component(washing, "Default", BG_ORDER)])] + palms + stall_nodes
    return sky, children


# ---------------------------------------------------------------- road and pavement


def road(sprites, pos):
    dy = pos[1]
    shapes = road_shapes("#d8bf91", "#b89a6c", "#8c7a66", "#f4ead2")
    # sand blown onto the asphalt and a few patched holes
    shapes += [ellipse(x, -0.78, rx, 0.07, "#d8bf91", outline=False) for x, rx in ((-7.5, 1.2), (-1.0, 0.8), (4.5, 1.5))]
    shapes += [ellipse(x, y, 0.4, 0.1, "#7a6a58", outline=0.02) for x, y in ((-5.2, -2.55), (2.8, -1.25), (7.4, -2.4))]
    road_sprite = sprites.add("Dakar.Road", sprite(shifted(shapes, dy)))
    dust = motion.particles("Dust", (-9.5, -1.7 - dy), ROAD_ORDER, seed=23, rate=1.6, lifetime=(6, 9), speed=(1.0, 1.8),
                            size=(0.3, 0.5), colors=("#f4e6c470", "#e6d2a860"), direction=0, spread=12, radius=0.9,
                            drag=0.05, grow=2.6)
    return road_sprite, [dust]


def brazier(sprites, skeletons, x, base):
    """A peanut roaster's brazier: a pan on legs over coals that glow and fade."""
    still = [line([(x - 0.3, base), (x - 0.2, base + 0.45)], 0.06, "#3b3f46"),
             line([(x + 0.3, base), (x + 0.2, base + 0.45)], 0.06, "#3b3f46"),
             poly([(x - 0.42, base + 0.7), (x + 0.42, base + 0.7), (x + 0.3, base + 0.42), (x - 0.3, base + 0.42)],
                  "#4a4f57", gradient="#30343b"),
             ellipse(x, base + 0.72, 0.48, 0.08, "#30343b")]
    still += [circle(x - 0.25 + 0.1 * k, base + 0.8 + (0.03 if k % 2 else 0), 0.05, "#c98a55", outline=0.015)
              for k in range(6)]
    # a sack of peanuts and a stool beside it
    still += [poly([(x + 0.6, base), (x + 1.15, base), (x + 1.05, base + 0.6), (x + 0.7, base + 0.6)], "#c9b48a",
                   gradient="#a8926a"),
              ellipse(x + 0.88, base + 0.6, 0.2, 0.07, "#c98a55"),
              box(x - 1.05, base + 0.35, x - 0.6, base + 0.43, "#8a5a36", outline=0.025),
              line([(x - 1.0, base), (x - 0.95, base + 0.35)], 0.05, "#6b4328"),
              line([(x - 0.65, base), (x - 0.7, base + 0.35)], 0.05, "#6b4328")]
    coals = motion.blinker(sprites, skeletons, "Dakar.Coals", [ellipse(0, 0, 0.3, 0.05, "#7a2f1f", outline=False)],
                           [ellipse(0, 0, 0.3, 0.06, "#ff8a2a", outline=False),
                            ellipse(0, 0.02, 0.16, 0.03, "#ffd36a", outline=False)],
                           [(0, 0.5), (0.7, 1.4), (1.5, 1.8), (2.1, 2.9)], 3.2)
    return still, coals


def baskets(x, base):
    shapes = []
    for dx, dy, r, c in ((0, 0, 0.32, "#d9a05b"), (0.62, 0, 0.28, "#c98a55"), (0.3, 0.45, 0.27, "#e0b070")):
        shapes += [poly(arc_points(x + dx, base + dy + r * 0.9, r, r * 0.9, 180, 360, 10), c, gradient=shade(c, 0.8)),
                   line([(x + dx - r * 0.85, base + dy + r * 0.55), (x + dx + r * 0.85, base + dy + r * 0.55)], 0.03,
                        shade(c, 0.6)),
                   ellipse(x + dx, base + dy + r * 0.9, r, 0.06, shade(c, 0.7))]
    return shapes


def sidewalk(sprites, skeletons, pos):
    dy = pos[1]
    pave = sprites.add("Dakar.Sidewalk", sprite(shifted(pavement_shapes("#c9a978", "#e6cd9c", "#cdb184", 1.8), dy)))
    base = ROAD_BOTTOM - 0.2
    bx = 2.4
    still, coals = brazier(sprites, skeletons, bx, base)
    props = sprites.add("Dakar.Props", sprite(shifted(still + baskets(-6.0, base) + lamp_post(4.6, base, 0.9, "#5a4a3a"),
                                                      dy)))
    smoke = motion.particles("Smoke", (bx, base + 0.85 - dy), -5, PROPS_LAYER, seed=31, rate=4, lifetime=(1.6, 2.4),
                             speed=(0.35, 0.6), size=(0.2, 0.35), colors=("#e8e4dca0", "#c9c4bca0"), spread=20,
                             radius=0.15, gravity=-0.05, grow=3.0)
    return pave, [node("Props", components=[sprite_renderer(props, PROPS_LAYER, -5)]),
                  node("Coals", position=(bx, base + 0.74 - dy), components=[skeleton_component(coals, PROPS_LAYER, -5)]),
                  smoke]


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    sprites.add("Dakar.Headwrap", headwrap())
    return background(sprites, skeletons, pos_bg), road(sprites, pos_road), sidewalk(sprites, skeletons, pos_side)
