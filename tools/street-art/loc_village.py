"""Village: a farm behind a fence, a dirt road and a grass verge, and the village's own animals and
bystander. What moves: the windmill, chimney smoke, swaying trees and sunflowers, a grazing cow,
a weathervane, birds crossing the sky, a butterfly over the verge and a glowing lantern."""

import math

import animals
import people
import retime
from art import box, circle, ellipse, line, poly, rect, shade, sprite, group, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, shifted, cloud, clouds_node, road_shapes,
                     pavement_shapes, sun)

BG_ORDER = -7  # the village's background draws over its road (see the location's drawing orders)
PROPS_LAYER = "Other Level Background Items"


# ---------------------------------------------------------------- the bystander: a farmer's wife


def basket():
    """A basket of eggs on the forearm, hanging from the front hand."""
    return sprite([ellipse(0.0, -0.95, 0.34, 0.2, "#c9a05a", gradient="#a37b3e"),
                   line(arc_points(0.0, -0.95, 0.3, 0.36, 0, 180, 10), 0.05, "#8a6532")] +
                  [ellipse(x, -0.8, 0.09, 0.11, c, outline=0.025) for x, c in
                   ((-0.16, "#fbf3e2"), (0.0, "#f2dcb8"), (0.16, "#fbf3e2"))] +
                  [line([(-0.3, -0.98 + 0.06 * i), (0.3, -0.98 + 0.06 * i)], 0.02, "#8a6532") for i in range(2)])


@retime.replacing("react_lose", people.react_animation)
def shoo_animation(sk):
    """Caught: she turns up her nose and shakes the basket at the player, then waves the smell off."""
    shake = [(0, 0), (0.2, 95)] + [(0.3 + 0.14 * i, 110 if i % 2 == 0 else 80) for i in range(8)] + [(1.9, 95)]
    fan = [(0, 0), (0.35, 40)] + [(0.5 + 0.18 * i, 70 if i % 2 == 0 else 25) for i in range(7)] + [(1.9, 45)]
    sk.animation("react_lose", {
        "head": {"rotate": keys((0, 0), (0.2, 20), (0.5, 14), (0.8, 22), (1.1, 14), (1.9, 18))},
        "torso": {"rotate": keys((0, 0), (0.25, 9), (1.9, 7))},
        "armF": {"rotate": keys(*shake)},
        "armB": {"rotate": keys(*fan)},
        "hips": {"translate": keys((0, 0, 0), (0.15, 0, 0.08), (0.3, -0.1, 0), (1.9, -0.12, 0))},
    }, play_times=1)


BYSTANDER = dict(scale=1.18, look=look(hair="#dcdcdc", hair_style="bun", dress=True, top="#5f9a45", height=0.9,
                                       hat="hat", hat_color="#c2a052"), prop=basket(), react=shoo_animation)


# ---------------------------------------------------------------- the pavement's animals


@retime.replacing("react")
def pig_startle(sk, model):
    """The pig squeals: it hops with all four legs stiff, shakes its head and spins its tail, then trots on."""
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.1, 0, -0.05), (0.3, -0.05, 0.32), (0.5, -0.08, 0), (0.62, -0.08, 0.12),
                                   (0.78, -0.08, 0), (1.0, 0, 0)),
                 "scale": keys((0, 1, 1), (0.1, 1.12, 0.86), (0.3, 0.94, 1.1), (0.5, 1.1, 0.9), (0.62, 1, 1.04),
                               (0.78, 1.06, 0.94), (1.0, 1, 1))},
        "head": {"rotate": keys((0, 0), (0.15, 22), (0.3, -12), (0.45, 18), (0.6, -10), (0.75, 12), (1.0, 0))},
        "tail": {"rotate": keys((0, 0), (0.5, -720), (1.0, -1080), ease="linear")},
        "legFF": {"rotate": keys((0, 0), (0.3, -30), (0.5, 0), (0.62, -20), (0.78, 0))},
        "legFB": {"rotate": keys((0, 0), (0.3, -25), (0.5, 0))},
        "legBF": {"rotate": keys((0, 0), (0.3, 30), (0.5, 0), (0.62, 20), (0.78, 0))},
        "legBB": {"rotate": keys((0, 0), (0.3, 25), (0.5, 0))},
    }, play_times=1)


@retime.replacing("react")
def rooster_startle(sk, model):
    """The rooster flaps up, stretches its neck and crows, lands and struts on."""
    flaps = [(0, 0)] + [(0.08 + 0.1 * i, 70 if i % 2 == 0 else -25) for i in range(9)] + [(1.2, 0)]
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.12, 0, -0.05), (0.4, -0.1, 0.75), (0.7, -0.15, 0.55),
                                   (0.95, -0.15, 0), (1.2, 0, 0)),
                 "rotate": keys((0, 0), (0.4, 15), (0.75, 10), (0.95, 0))},
        "wing": {"rotate": keys(*flaps)},
        "head": {"rotate": keys((0, 0), (0.3, 35), (0.55, 45), (0.75, 38), (0.9, 45), (1.2, 0)),
                 "translate": keys((0, 0, 0), (0.3, -0.04, 0.1), (0.9, -0.04, 0.1), (1.2, 0, 0))},
        "tail": {"rotate": keys((0, 0), (0.3, 25), (0.9, 15), (1.2, 0))},
        "legF": {"rotate": keys((0, 0), (0.3, -45), (0.9, -20), (1.2, 0))},
        "legB": {"rotate": keys((0, 0), (0.3, -55), (0.9, -20), (1.2, 0))},
    }, play_times=1)


@retime.replacing("react")
def cat_startle(sk, model):
    """The cat arches its back with its tail straight up, springs back and bolts off the verge."""
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.15, -0.05, 0.06), (0.45, -0.12, 0.1), (0.6, -0.2, 0.5),
                                   (0.8, -0.1, 0.05), (1.0, 0, 0)),
                 "scale": keys((0, 1, 1), (0.15, 0.9, 1.3), (0.45, 0.9, 1.3), (0.6, 1.1, 0.9), (0.8, 1, 1),
                               (1.0, 1, 1))},
        "tail": {"rotate": keys((0, 0), (0.15, -55), (0.45, -50), (0.6, -20), (1.0, 0)),
                 "scale": keys((0, 1, 1), (0.15, 1.2, 1.5), (0.45, 1.2, 1.5), (0.8, 1, 1))},
        "head": {"rotate": keys((0, 0), (0.15, -12), (0.3, -8), (0.45, -12), (0.7, 10), (1.0, 0))},
        "legFF": {"rotate": keys((0, 0), (0.15, -15), (0.45, -15), (0.6, -45), (0.8, 0))},
        "legFB": {"rotate": keys((0, 0), (0.15, -15), (0.45, -15), (0.6, -40), (0.8, 0))},
        "legBF": {"rotate": keys((0, 0), (0.15, 15), (0.45, 15), (0.6, 45), (0.8, 0))},
        "legBB": {"rotate": keys((0, 0), (0.15, 15), (0.45, 15), (0.6, 40), (0.8, 0))},
    }, play_times=1)


def pig_walk(sk, model):
    """A trot with a wagging curly tail and a sniffing snout."""
    period = model["period"]
    sk.animations["idle"]["bones"]["tail"] = {"rotate": cycle([30, -30], period / 2)}
    sk.animations["idle"]["bones"]["head"] = {"rotate": cycle([4, -6, 2, -6], period * 2)}
    pig_startle(sk, model)


STARTLES = {"Pig": pig_walk, "Roster": rooster_startle, "Cat": cat_startle}


def pavement(sprites, skeletons, templates, name, kind):
    return animals.build(sprites, skeletons, templates, name, kind, animate=STARTLES.get(kind))


# ---------------------------------------------------------------- moving details


def sway(sk, bone, amplitude, period, lean=0.0):
    return {bone: {"rotate": cycle([lean + amplitude, lean - amplitude], period)}}


def tree(sprites, skeletons, key, crown, trunk_h=1.0):
    """A tree whose crown sways on its trunk."""
    trunk = sprites.add(key + ".Trunk", sprite([poly([(-0.14, 0), (0.14, 0), (0.08, trunk_h), (-0.08, trunk_h)],
                                                     "#8a5a36", gradient="#6b4328")]))
    puffs = [(-0.45, 0.25, 0.5), (0.4, 0.3, 0.48), (0.0, 0.7, 0.58), (-0.2, 0.2, 0.45), (0.25, 0.75, 0.38)]
    leaves = sprites.add(key + ".Crown", sprite([circle(x, y, r, crown, gradient=shade(crown, 0.8)) for x, y, r in puffs] +
                                                [circle(x + 0.1, y + 0.1, r * 0.35, shade(crown, 1.2), outline=False)
                                                 for x, y, r in puffs[:3]]))
    sk = Skeleton("sway")
    sk.bone("root")
    sk.bone("crown", "root", (0, trunk_h - 0.05))
    sk.slot("trunk", "root", trunk)
    sk.slot("crown", "crown", leaves)
    return sk


def trees(sprites, skeletons):
    """Three trees behind the fence, each swaying at its own pace."""
    placed = []
    for i, (x, crown, h, period) in enumerate(((-8.4, "#5aa844", 1.1, 3.1), (-1.2, "#4f9a3f", 0.9, 3.7),
                                               (4.9, "#62b04a", 1.2, 2.9))):
        key = f"Village.Tree{i + 1}"
        sk = tree(sprites, skeletons, key, crown, h)
        sk.animation("sway", {**sway(sk, "crown", 3.5, period),
                              "root": {"scale": cycle([(1, 1), (1.0, 1.02)], period)}})
        skeletons.add(key, sk.record())
        placed.append((key, x))
    return placed


def cow(sprites, skeletons):
    """A spotted cow grazing in the field: head down to the grass and up, tail swishing."""
    model = dict(color="#fbfbf6", spots="#2e2a2a", belly="#f2dcd8", length=1.7, height=0.85, leg=0.55, head=0.27,
                 snout="long", ears="point", tail="long", tail_color="#2e2a2a")
    body, head, tail, legs, legs_back = animals.quadruped(model)
    head += [poly([(-0.05, 0.22), (0.02, 0.42), (0.08, 0.24)], "#e8e0c8", outline=0.025)]  # a horn
    names = {n: sprites.add(f"Village.Cow.{n}", sprite(s)) for n, s in
             (("Body", body), ("Head", head), ("Tail", tail), ("Leg", legs), ("LegBack", legs_back))}
    L, H, leg = model["length"], model["height"], model["leg"]
    sk = Skeleton("graze")
    sk.bone("root")
    sk.bone("body", "root", (0, leg + H * 0.15))
    sk.bone("head", "body", (L * 0.45, H * 0.15))
    sk.bone("tail", "body", (-L * 0.4, H * 0.15))
    for bone, x in (("legFB", L * 0.26), ("legBB", -L * 0.28), ("legFF", L * 0.31), ("legBF", -L * 0.22)):
        sk.bone(bone, "body", (x, -H * 0.12))
    for slot, picture in (("legFB", "LegBack"), ("legBB", "LegBack"), ("tail", "Tail"), ("body", "Body"),
                          ("legFF", "Leg"), ("legBF", "Leg"), ("head", "Head")):
        sk.slot(slot, slot, names[picture])
    T = 5.0
    sk.animation("graze", {
        "head": {"rotate": keys((0, -10), (0.8, -48), (1.2, -44), (1.6, -50), (2.0, -44), (2.6, -48), (3.4, -10),
                                (T, -10))},
        "tail": {"rotate": keys((0, 20), (0.6, 60), (1.2, 25), (2.5, 20), (3.1, 65), (3.7, 20), (T, 20))},
        "body": {"translate": keys((0, 0, 0), (0.8, 0, -0.02), (3.4, 0, -0.02), (T, 0, 0))},
    })
    skeletons.add("Village.Cow", sk.record())
    return "Village.Cow"


def weathervane(sprites, skeletons):
    """A rooster on the barn's roof that swings in the wind."""
    vane = sprites.add("Village.Vane", sprite([
        line([(-0.45, 0), (0.45, 0)], 0.04, INK),
        poly([(0.45, 0.07), (0.6, 0), (0.45, -0.07)], INK),
        poly([(-0.3, 0.05), (-0.12, 0.3), (0.05, 0.22), (0.2, 0.42), (0.3, 0.3), (0.22, 0.12), (0.1, 0.05)], "#3a3535",
             outline=0.02)]))
    pole = sprites.add("Village.VanePole", sprite([line([(0, 0), (0, 0.5)], 0.05, INK),
                                                  circle(0, 0.5, 0.05, "#c2a052", outline=0.02)]))
    sk = Skeleton("swing")
    sk.bone("root")
    sk.bone("vane", "root", (0, 0.5))
    sk.slot("pole", "root", pole)
    sk.slot("vane", "vane", vane)
    sk.animation("swing", {"vane": {"scale": keys((0, 1, 1), (1.6, 1, 1), (2.0, -1, 1), (4.4, -1, 1), (4.8, 1, 1),
                                                  (7.0, 1, 1)),
                                    "rotate": cycle([4, -4, 6, -3], 3.5)}})
    skeletons.add("Village.Weathervane", sk.record())
    return "Village.Weathervane"


def birds(sprites, skeletons):
    """Three birds crossing the sky from left to right, flapping out of step."""
    body = sprites.add("Village.Bird.Body", sprite([ellipse(0, 0, 0.14, 0.06, "#3a3535", outline=False),
                                                    circle(0.13, 0.03, 0.05, "#3a3535", outline=False)]))
    wing = sprites.add("Village.Bird.Wing", sprite([poly([(-0.02, 0), (-0.2, 0.2), (-0.32, 0.14), (-0.05, -0.02)],
                                                         "#3a3535", outline=False)]))
    sk = Skeleton("fly")
    sk.bone("root")
    anims = {}
    T = 24.0
    anims["root"] = {"translate": keys((0, -11.5, 0), (T, 11.5, 0.4), ease="linear")}
    for i, (dx, dy, period) in enumerate(((0, 0, 0.5), (-0.7, -0.3, 0.56), (-1.2, 0.25, 0.46))):
        b = sk.bone(f"bird{i}", "root", (dx, dy))
        sk.bone(f"wingB{i}", b, (0.02, 0.02))
        sk.bone(f"wingF{i}", b, (0.02, 0.02))
        sk.slot(f"wingB{i}", f"wingB{i}", wing, scale=(-1, 1))
        sk.slot(f"body{i}", b, body)
        sk.slot(f"wingF{i}", f"wingF{i}", wing)
        anims[f"wingF{i}"] = {"rotate": cycle([-25, 35], period)}
        anims[f"wingB{i}"] = {"rotate": cycle([25, -35], period)}
        anims[b] = {"translate": cycle([(dx, dy), (dx, dy + 0.12)], period * 3)}
    sk.animation("fly", anims)
    skeletons.add("Village.Birds", sk.record())
    return "Village.Birds"


def sunflowers(sprites, skeletons):
    """Sunflowers at the back of the verge, their heads nodding in the breeze."""
    stem = sprites.add("Village.Sunflower.Stem", sprite([line([(0, 0), (0.04, 0.7), (0, 1.3)], 0.07, "#4f8a35"),
                                                         ellipse(0.18, 0.55, 0.18, 0.07, "#5f9a45", outline=0.025),
                                                         ellipse(-0.16, 0.85, 0.16, 0.06, "#5f9a45", outline=0.025)]))
    petals = [circle(0.3 * math.cos(math.radians(a)), 0.3 * math.sin(math.radians(a)), 0.13, "#f7c52b", outline=0.02)
              for a in range(0, 360, 30)]
    head = sprites.add("Village.Sunflower.Head", sprite(petals + [circle(0, 0, 0.2, "#6b4328", gradient="#4a2f1c")]))
    sk = Skeleton("nod")
    sk.bone("root")
    anims = {}
    for i, (x, h, period) in enumerate(((0, 1.0, 2.6), (0.55, 0.85, 3.1), (1.05, 1.05, 2.8))):
        sk.bone(f"stem{i}", "root", (x, 0), scale=h)
        sk.bone(f"head{i}", f"stem{i}", (0, 1.3))
        sk.slot(f"stem{i}", f"stem{i}", stem)
        sk.slot(f"head{i}", f"head{i}", head)
        anims[f"stem{i}"] = {"rotate": cycle([4, -4], period)}
        anims[f"head{i}"] = {"rotate": cycle([-8, 6], period)}
    sk.animation("nod", anims)
    skeletons.add("Village.Sunflowers", sk.record())
    return "Village.Sunflowers"


def butterfly(sprites, skeletons):
    """A butterfly looping over the verge, wings beating."""
    wing = sprites.add("Village.Butterfly.Wing", sprite([ellipse(-0.09, 0.08, 0.11, 0.09, "#ff9a3c", outline=0.02),
                                                         ellipse(-0.07, -0.05, 0.07, 0.06, "#ffd23a", outline=0.02)]))
    body = sprites.add("Village.Butterfly.Body", sprite([ellipse(0, 0, 0.03, 0.09, INK, outline=False)]))
    sk = Skeleton("flutter")
    sk.bone("root")
    sk.bone("fly", "root")
    sk.bone("wingB", "fly")
    sk.bone("wingF", "fly")
    sk.slot("wingB", "wingB", wing, scale=(-1, 1))
    sk.slot("body", "fly", body)
    sk.slot("wingF", "wingF", wing)
    path = [(0, 0), (0.8, 0.35), (1.6, 0.05), (2.1, 0.55), (1.4, 0.9), (0.5, 0.6), (-0.3, 0.4)]
    sk.animation("flutter", {
        "fly": {"translate": cycle(path, 9.0)},
        "wingF": {"scale": cycle([(1, 1), (0.25, 1)], 0.22, ease="linear")},
        "wingB": {"scale": cycle([(1, 1), (0.25, 1)], 0.22, ease="linear")},
    })
    skeletons.add("Village.Butterfly", sk.record())
    return "Village.Butterfly"


def lantern(sprites, skeletons):
    """A farm lantern on a wooden post; its warm glow breathes."""
    post = sprites.add("Village.Lantern.Post", sprite([box(-0.07, 0, 0.07, 2.3, "#8a5a36", gradient="#6b4328"),
                                                       line([(0, 2.2), (0.45, 2.2)], 0.07, "#6b4328"),
                                                       line([(0.4, 2.2), (0.4, 2.05)], 0.03, INK),
                                                       box(0.28, 1.68, 0.52, 2.02, "#fff0b0", radius=0.04),
                                                       line([(0.28, 1.68), (0.52, 1.68)], 0.05, "#3a3535"),
                                                       line([(0.28, 2.02), (0.52, 2.02)], 0.05, "#3a3535"),
                                                       circle(0.4, 1.84, 0.07, "#ffb83a", outline=False)]))
    glow = sprites.add("Village.Lantern.Glow", sprite([circle(0, 0, 0.5, "#ffe28a40", outline=False),
                                                       circle(0, 0, 0.3, "#ffe28a60", outline=False)]))
    sk = Skeleton("glow")
    sk.bone("root")
    sk.bone("glow", "root", (0.4, 1.84))
    sk.slot("post", "root", post)
    sk.slot("glow", "glow", glow)
    sk.animation("glow", {"glow": {"scale": cycle([(1, 1), (1.25, 1.25), (0.95, 0.95), (1.18, 1.18)], 2.4)}})
    skeletons.add("Village.Lantern", sk.record())
    return "Village.Lantern"


def chimney_smoke(x, y, seed):
    return node("Smoke", position=(x, y), components=[{
        "type": "ParticleSystem", "sortingLayer": "Default", "sortingOrder": BG_ORDER, "playOnAwake": True,
        "looping": True, "duration": 2, "emissionRate": 3, "startLifetime": [2.6, 3.4], "startSpeed": [0.35, 0.55],
        "startSize": [0.22, 0.32], "direction": 80, "spread": 18, "gravity": -0.05, "drag": 0.2,
        "sizeOverLifetimeEnd": 3.2, "alphaOverLifetimeEnd": 0, "startColors": ["#f4f1ecc0", "#d9d4ccc0"],
        "sprite": "Fx.Puff", "shapeRadius": 0.05, "randomSeed": seed, "maxParticles": 16}])


# ---------------------------------------------------------------- scenery


def farmhouse(x, base):
    """A white farmhouse with lit windows, a porch and a chimney (its smoke is a particle system)."""
    w, h = 2.2, 1.3
    shapes = [box(x + 0.55, base + h + 0.3, x + 0.85, base + h + 0.95, "#a8523a", gradient="#8a3f2c"),
              box(x - w / 2, base, x + w / 2, base + h, "#f4efe2", gradient="#dcd4c0"),
              poly([(x - w / 2 - 0.2, base + h), (x + w / 2 + 0.2, base + h), (x, base + h + 0.9)], "#5a6b7a",
                   gradient="#44525e")]
    for wx in (x - 0.65, x + 0.65):
        shapes += [box(wx - 0.22, base + 0.55, wx + 0.22, base + 1.0, "#ffe28a", gradient="#f7c552", outline=0.035),
                   line([(wx, base + 0.55), (wx, base + 1.0)], 0.03, INK),
                   line([(wx - 0.22, base + 0.78), (wx + 0.22, base + 0.78)], 0.03, INK),
                   box(wx - 0.34, base + 0.52, wx - 0.22, base + 1.03, "#4f8a35", outline=0.025),
                   box(wx + 0.22, base + 0.52, wx + 0.34, base + 1.03, "#4f8a35", outline=0.025)]
    shapes += [box(x - 0.2, base, x + 0.2, base + 0.7, "#8a5a36", radius=0.04),
               circle(x + 0.12, base + 0.35, 0.03, "#f2c14e", outline=False),
               poly([(x - 0.5, base + 0.85), (x + 0.5, base + 0.85), (x + 0.35, base + 0.7), (x - 0.35, base + 0.7)],
                    "#c2412f", outline=0.03)]
    return shapes


def background_shapes():
    # hills as upper halves only: nothing of the background may reach below the road's top
    shapes = [poly(arc_points(1.0, ROAD_TOP, 11.0, 2.6, 0, 180, 30), "#a9d9a0", outline=False),
              poly(arc_points(-4.5, ROAD_TOP, 7.5, 1.8, 0, 180, 24), "#8fcf6a", outline=False),
              poly(arc_points(5.0, ROAD_TOP, 8.0, 1.5, 0, 180, 24), "#7cc25a", outline=False)]
    # a ploughed field on the left hill
    shapes += [line([(-9.5 + i * 0.55, ROAD_TOP + 0.7), (-8.2 + i * 0.4, ROAD_TOP + 1.45)], 0.06, "#6fae4e")
               for i in range(9)]
    shapes.append(box(-VIEW_X, ROAD_TOP, VIEW_X, ROAD_TOP + 0.6, "#86c763", outline=False))
    bx = 2.2  # the red barn with its hay loft
    shapes += [box(bx - 1.2, ROAD_TOP + 0.3, bx + 1.2, ROAD_TOP + 1.8, "#c2412f", gradient="#9a3023"),
               poly([(bx - 1.35, ROAD_TOP + 1.8), (bx + 1.35, ROAD_TOP + 1.8), (bx, ROAD_TOP + 2.7)], "#8a2b20"),
               box(bx - 0.3, ROAD_TOP + 1.85, bx + 0.3, ROAD_TOP + 2.3, "#4a2f1c", outline=0.035),
               poly([(bx - 0.28, ROAD_TOP + 1.87), (bx + 0.28, ROAD_TOP + 1.87), (bx + 0.2, ROAD_TOP + 2.0),
                     (bx - 0.15, ROAD_TOP + 2.05)], "#e8c45a", outline=False),  # hay in the loft
               box(bx - 0.45, ROAD_TOP + 0.3, bx + 0.45, ROAD_TOP + 1.3, "#f1e6d0"),
               line([(bx - 0.45, ROAD_TOP + 0.3), (bx + 0.45, ROAD_TOP + 1.3)], 0.06, "#c2412f"),
               line([(bx + 0.45, ROAD_TOP + 0.3), (bx - 0.45, ROAD_TOP + 1.3)], 0.06, "#c2412f")]
    shapes += farmhouse(6.9, ROAD_TOP + 0.3)
    wx = -5.5  # the windmill's tower, with a cap, a door and a window; its sails turn
    shapes += [poly([(wx - 0.35, ROAD_TOP + 0.3), (wx + 0.35, ROAD_TOP + 0.3), (wx + 0.15, ROAD_TOP + 2.5),
                     (wx - 0.15, ROAD_TOP + 2.5)], "#e8e0c8", gradient="#c8c0a8"),
               poly([(wx - 0.25, ROAD_TOP + 2.45), (wx + 0.25, ROAD_TOP + 2.45), (wx, ROAD_TOP + 2.95)], "#8a2b20"),
               box(wx - 0.12, ROAD_TOP + 0.3, wx + 0.12, ROAD_TOP + 0.75, "#8a5a36", radius=0.05),
               circle(wx, ROAD_TOP + 1.55, 0.1, "#4a6b8a", outline=0.03)]
    return shapes


def fence():
    shapes = []
    for i in range(22):
        x = -VIEW_X + 0.3 + i * 1.0
        shapes.append(box(x - 0.05, ROAD_TOP, x + 0.05, ROAD_TOP + 0.55, "#a37b52", outline=0.025))
    shapes += [box(-VIEW_X, ROAD_TOP + 0.3, VIEW_X, ROAD_TOP + 0.38, "#a37b52", outline=0.025),
               box(-VIEW_X, ROAD_TOP + 0.45, VIEW_X, ROAD_TOP + 0.53, "#a37b52", outline=0.025)]
    return shapes


def hay_bale(x, base):
    return [ellipse(x, base + 0.38, 0.55, 0.4, "#e8c45a", gradient="#c9a03a"),
            ellipse(x + 0.35, base + 0.38, 0.2, 0.38, "#f2d67a", outline=0.035),
            line(arc_points(x + 0.35, base + 0.38, 0.12, 0.24, 0, 360, 10), 0.025, "#b08a2c")] + \
        [line([(x - 0.4 + 0.14 * i, base + 0.1), (x - 0.36 + 0.14 * i, base + 0.7)], 0.02, "#c9a03a") for i in range(4)]


def mailbox(x, base):
    return [box(x - 0.05, base, x + 0.05, base + 0.95, "#8a5a36", outline=0.03),
            box(x - 0.28, base + 0.95, x + 0.28, base + 1.25, "#5a7ab0", gradient="#3f5a8a", radius=0.12),
            box(x + 0.2, base + 1.15, x + 0.26, base + 1.45, "#d8343a", outline=0.02),
            rect(x + 0.31, base + 1.4, 0.14, 0.1, "#d8343a", outline=0.02)]


def milk_can(x, base):
    return [box(x - 0.18, base, x + 0.18, base + 0.55, "#c9ced6", gradient="#9aa1a8", radius=0.06),
            box(x - 0.1, base + 0.55, x + 0.1, base + 0.72, "#b0b6bf"),
            rect(x, base + 0.75, 0.26, 0.07, "#9aa1a8", outline=0.025)]


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    sky = sprites.add("Village.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#92d2f4", outline=False,
                                                         gradient="#e3f6fd")] + sun(-6.0, 3.8, 0.7, "#fff3b0"), pos_bg[1])))
    farm = sprites.add("Village.Farm", sprite(shifted(background_shapes(), pos_bg[1])))
    front = sprites.add("Village.Fence", sprite(shifted(fence(), pos_bg[1])))
    blades = sprites.add("Village.Blades", sprite([group([box(-0.06, 0, 0.06, 1.3, "#f4efe2", outline=0.03),
                                                          box(0.06, 0.3, 0.3, 1.25, "#d9cfb5", outline=0.03)], rotation=a)
                                                   for a in (0, 90, 180, 270)] + [circle(0, 0, 0.12, "#7a5230")]))
    sk = Skeleton("turn")
    sk.bone("root")
    sk.slot("blades", "root", blades)
    sk.animation("turn", {"root": {"rotate": keys((0, 0), (6, -360), ease="linear")}})
    skeletons.add("Village.Windmill", sk.record())
    clouds = [sprites.add("Cloud.Round", cloud(1.1))]

    def at(x, y):
        return (x, y - pos_bg[1])

    def drawn(name, skeleton, x, y, layer="Default", order=BG_ORDER, scale=None):
        return node(name, position=at(x, y), scale=scale, components=[skeleton_component(skeleton, layer, order)])

    bg_children = [clouds_node(clouds, [(-2, 4.4, 0), (5.5, 4.0, 0)], pos_bg[1]),
                   drawn("Birds", birds(sprites, skeletons), 0, 3.3),
                   node("Farm", components=[sprite_renderer(farm, "Default", BG_ORDER)])]
    bg_children += [drawn(f"Tree{i + 1}", key, x, ROAD_TOP + 0.35) for i, (key, x) in enumerate(trees(sprites, skeletons))]
    bg_children += [drawn("Cow", cow(sprites, skeletons), -3.2, ROAD_TOP + 0.5, scale=0.85),
                    chimney_smoke(6.9 + 0.7, ROAD_TOP + 0.3 + 1.3 + 0.95 - pos_bg[1], 31),
                    drawn("Weathervane", weathervane(sprites, skeletons), 2.2, ROAD_TOP + 2.68),
                    node("Fence", components=[sprite_renderer(front, "Default", BG_ORDER)]),
                    drawn("Windmill", "Village.Windmill", -5.5, ROAD_TOP + 2.45)]

    ruts = road_shapes("#86c763", "#6fa852", "#9a7650", "#b89670", far_curb=True)
    ruts += [line([(-VIEW_X, y), (VIEW_X, y)], 0.05, "#876646") for y in (-1.15, -1.75, -2.25)]
    ruts += [ellipse(x, y, rx, 0.09, "#7aa6c4", gradient="#9ac2dc", outline=0.025)
             for x, y, rx in ((-7.2, -2.45, 0.55), (3.6, -1.3, 0.4), (7.8, -2.2, 0.35))]
    ruts += [ellipse(x, y, 0.09, 0.05, "#b8a890", outline=0.02) for x, y in
             ((-8.8, -1.6), (-4.2, -2.6), (-0.6, -1.0), (1.9, -2.35), (5.4, -1.55), (9.0, -2.7))]
    road = sprites.add("Village.Road", sprite(shifted(ruts, pos_road[1])))

    grass = pavement_shapes("#6fa852", "#8fcf6a", "#7ab95a", 3.0)
    grass += [poly([(x, -3.2), (x + 0.05, -3.0), (x + 0.1, -3.2)], "#5f9a45", outline=False) for x in range(-10, 11)]
    grass += [circle(x, y, 0.06, c, outline=0.015) for x, y, c in
              ((-7.5, -4.6, "#ffffff"), (-6.9, -5.0, "#ffd23a"), (0.6, -4.9, "#ff8fc8"), (2.9, -4.4, "#ffffff"),
               (4.2, -5.1, "#ffd23a"), (6.1, -4.7, "#ff8fc8"), (8.0, -4.4, "#ffffff"))]
    side = sprites.add("Village.Sidewalk", sprite(shifted(grass, pos_side[1])))
    base = ROAD_BOTTOM - 0.2
    props = sprites.add("Village.Props", sprite(shifted(hay_bale(6.8, base) + mailbox(2.4, base) + milk_can(3.0, base) +
                                                        milk_can(3.35, base), pos_side[1])))

    def on_verge(name, skeleton, x, y):
        return node(name, position=(x, y - pos_side[1]), components=[skeleton_component(skeleton, PROPS_LAYER, -5)])

    side_children = [node("Props", components=[sprite_renderer(props, PROPS_LAYER, -5)]),
                     on_verge("Sunflowers", sunflowers(sprites, skeletons), -6.0, base),
                     on_verge("Lantern", lantern(sprites, skeletons), 4.4, base),
                     on_verge("Butterfly", butterfly(sprites, skeletons), 0.4, -4.6)]
    return (sky, bg_children), (road, []), (side, side_children)
