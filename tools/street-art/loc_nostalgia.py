"""Nostalgia: an old town street at dusk with a cinema, a diner and shop fronts over cobbles and
tram rails, and the town's own animals and bystander. What moves: the marquee's chasing bulbs,
neon signs that flicker and blink, a barber's pole, a street clock, gas lamps that flicker,
chimney smoke and bunting in the breeze."""

import math
import random

import animals
import people
import retime
from art import box, circle, ellipse, line, poly, rect, shade, sprite, INK
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, FAR_CURB, shifted, cloud, clouds_node, building, road_shapes,
                     pavement_shapes)

BG_ORDER = -7  # the town's background draws over its road (see the location's drawing orders)
PROPS_LAYER = "Other Level Background Items"
BULB_ON, BULB_OFF = "#ffe98a", "#8a7a5a"


# ---------------------------------------------------------------- the bystander: a lady with a fan


def hand_fan():
    """A folding fan held in the front hand."""
    ribs = [(math.cos(math.radians(a)) * 0.5, -0.9 + math.sin(math.radians(a)) * 0.5) for a in range(20, 161, 20)]
    return sprite([poly([(0.0, -0.92)] + ribs, "#d8343a", gradient="#a82228", outline=0.03)] +
                  [line([(0.0, -0.92), p], 0.02, "#f6ead0") for p in ribs[1:-1]])


@retime.replacing("react_lose", people.react_animation)
def fan_animation(sk):
    """Caught: she gasps, leans back and fans herself hard, looking away from the player."""
    fanning = [(0, 0), (0.2, 150)] + [(0.3 + 0.12 * i, 165 if i % 2 == 0 else 125) for i in range(12)] + [(1.9, 150)]
    sk.animation("react_lose", {
        "head": {"rotate": keys((0, 0), (0.15, 25), (0.35, 18), (1.9, 20))},
        "torso": {"rotate": keys((0, 0), (0.2, 12), (1.9, 10))},
        "armF": {"rotate": keys(*fanning)},
        "armB": {"rotate": keys((0, 0), (0.3, 100), (1.9, 95))},  # the back hand on her chest
        "hips": {"translate": keys((0, 0, 0), (0.2, -0.15, 0.05), (0.4, -0.15, 0), (1.9, -0.15, 0))},
    }, play_times=1)


BYSTANDER = dict(scale=1.0, look=look(hair="#2a1a12", hair_style="curly", top="#7fc8c0", dress=True, lipstick=True,
                                      hat="bow", hat_color="#d8343a"), prop=hand_fan(), react=fan_animation)


# ---------------------------------------------------------------- the pavement's animals


@retime.replacing("react")
def dachshund_startle(sk, model):
    """The dachshund yelps: jumps with its long body stretched, ears flying, and scurries off."""
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.1, 0, -0.04), (0.3, 0.1, 0.4), (0.5, 0.2, 0), (0.6, 0.2, 0.06),
                                   (0.8, 0.1, 0)),
                 "scale": keys((0, 1, 1), (0.1, 0.9, 0.9), (0.3, 1.2, 0.9), (0.5, 0.95, 1.05), (0.8, 1, 1))},
        "head": {"rotate": keys((0, 0), (0.15, 30), (0.3, 20), (0.45, 30), (0.8, 0))},
        "tail": {"rotate": keys((0, 0), (0.3, -40), (0.5, 20), (0.8, 0))},
        "legFF": {"rotate": keys((0, 0), (0.3, -60), (0.5, 0))},
        "legFB": {"rotate": keys((0, 0), (0.3, -55), (0.5, 0))},
        "legBF": {"rotate": keys((0, 0), (0.3, 60), (0.5, 0))},
        "legBB": {"rotate": keys((0, 0), (0.3, 55), (0.5, 0))},
    }, play_times=1)


@retime.replacing("react")
def mouse_startle(sk, model):
    """The mouse leaps high, freezes in the air with its tail stiff, and drops."""
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.08, 0, -0.03), (0.3, 0, 0.6), (0.5, 0, 0.62), (0.7, 0, 0),
                                   (0.8, 0, 0.05), (0.9, 0, 0)),
                 "scale": keys((0, 1, 1), (0.08, 1.2, 0.8), (0.3, 0.9, 1.25), (0.5, 0.9, 1.25), (0.7, 1.15, 0.85),
                               (0.9, 1, 1))},
        "tail": {"rotate": keys((0, 0), (0.2, 40), (0.5, 45), (0.9, 0))},
        "head": {"rotate": keys((0, 0), (0.2, 15), (0.5, 15), (0.9, 0))},
        "legFF": {"rotate": keys((0, 0), (0.3, -50), (0.6, -50), (0.7, 0))},
        "legBF": {"rotate": keys((0, 0), (0.3, 50), (0.6, 50), (0.7, 0))},
    }, play_times=1)


def pigeon_startle(sk, model):
    """The pigeon's own walk bobs its head; startled, it flutters up as every bird does."""
    sk.animations["react"]["bones"]["tail"] = {"rotate": keys((0, 0), (0.2, 30), (0.6, 20), (1.0, 0))}


STARTLES = {"Taksa": dachshund_startle, "Mouse": mouse_startle, "Pigeon": pigeon_startle}


def pavement(sprites, skeletons, templates, name, kind):
    return animals.build(sprites, skeletons, templates, name, kind, animate=STARTLES.get(kind))


# ---------------------------------------------------------------- moving details


def switch_keys(*times, period, start_on=True):
    """A bone shown and hidden at the given times (stepped scale), over one period."""
    frames, on = [(0, 1, 1) if start_on else (0, 0, 0)], start_on
    for t in times:
        on = not on
        frames.append((t, 1, 1) if on else (t, 0, 0))
    frames.append((period,) + frames[-1][1:])
    return keys(*frames, ease="stepped")


def marquee_bulbs(sprites, skeletons, count, spacing):
    """A row of bulbs whose light runs along it: every third bulb lit at a time."""
    dim = sprites.add("Nostalgia.Bulbs.Off", sprite([circle(i * spacing, 0, 0.055, BULB_OFF, outline=0.02)
                                                     for i in range(count)]))
    sk = Skeleton("chase")
    sk.bone("root")
    sk.slot("off", "root", dim)
    T, anims = 0.6, {}
    for phase in range(3):
        lit = sprites.add(f"Nostalgia.Bulbs.On{phase}", sprite([circle(i * spacing, 0, 0.06, BULB_ON, outline=0.02)
                                                               for i in range(phase, count, 3)]))
        sk.bone(f"on{phase}", "root")
        sk.slot(f"on{phase}", f"on{phase}", lit)
        shown = [(0, 0, 0)] if phase else [(0, 1, 1)]
        if phase:
            shown.append((T * phase / 3, 1, 1))
        shown.append((T * (phase + 1) / 3, 0, 0))
        shown.append((T, 0, 0))
        anims[f"on{phase}"] = {"scale": keys(*shown, ease="stepped")}
    sk.animation("chase", anims)
    skeletons.add("Nostalgia.Marquee", sk.record())
    return "Nostalgia.Marquee"


def neon(sprites, skeletons, key, lit_shapes, dim_shapes, on_off, period):
    """A neon sign on its dark board: its tubes flicker off at the given times."""
    board = [rect(0, 0, 1.1, 0.8, "#2a1838", radius=0.1, outline=0.04)]
    off = sprites.add(key + ".Off", sprite(board + dim_shapes))
    on = sprites.add(key + ".On", sprite(lit_shapes))
    sk = Skeleton("flicker")
    sk.bone("root")
    sk.bone("on", "root")
    sk.slot("off", "root", off)
    sk.slot("on", "on", on)
    sk.animation("flicker", {"on": {"scale": switch_keys(*on_off, period=period)}})
    skeletons.add(key, sk.record())
    return key


def cocktail(color, width=0.05):
    """A cocktail glass with a cherry, in tube lines."""
    return [line([(-0.25, 0.25), (0.25, 0.25), (0.0, -0.05), (-0.25, 0.25)], width, color),
            line([(0.0, -0.05), (0.0, -0.25)], width, color),
            line([(-0.15, -0.27), (0.15, -0.27)], width, color),
            circle(0.18, 0.3, 0.06, color, outline=False)]


def star(color, r=0.3, width=0.05):
    points = [(r * (1 if i % 2 == 0 else 0.45) * math.cos(math.radians(90 + 36 * i)),
               r * (1 if i % 2 == 0 else 0.45) * math.sin(math.radians(90 + 36 * i))) for i in range(10)]
    return [line(points, width, color, closed=True)]


def note(color, width=0.05):
    """Two quavers joined: the record shop's sign."""
    return [circle(-0.18, -0.18, 0.08, color, outline=False), circle(0.16, -0.12, 0.08, color, outline=False),
            line([(-0.11, -0.18), (-0.11, 0.25), (0.23, 0.31), (0.23, -0.12)], width, color)]


def blinking_star(sprites, skeletons):
    """A star whose colour changes between pink and blue."""
    board = [rect(0, 0, 0.9, 0.9, "#2a1838", radius=0.45, outline=0.04)]
    pink = sprites.add("Nostalgia.Star.Pink", sprite(board + star("#ff5fb3")))
    blue = sprites.add("Nostalgia.Star.Blue", sprite(star("#6ff2ff")))
    sk = Skeleton("blink")
    sk.bone("root")
    sk.bone("blue", "root")
    sk.slot("pink", "root", pink)
    sk.slot("blue", "blue", blue)
    sk.animation("blink", {"blue": {"scale": switch_keys(0.7, period=1.4, start_on=False)}})
    skeletons.add("Nostalgia.Star", sk.record())
    return "Nostalgia.Star"


def barber_pole(sprites, skeletons):
    """A barber's pole whose stripes seem to climb: four frames of its stripes shown in turn."""
    w, h = 0.22, 0.9
    frame = [box(-0.05, 0, 0.05, 0.9, "#2f2a24", outline=0.03), rect(0, 0.95, 0.34, 0.1, "#c9a05a", outline=0.03),
             rect(0, 2.0, 0.34, 0.1, "#c9a05a", outline=0.03), circle(0, 2.1, 0.1, "#c9a05a", outline=0.03)]
    glass = sprites.add("Nostalgia.Pole.Frame", sprite(frame + [box(-w / 2, 1.0, w / 2, 1.0 + h, "#fbf3e2",
                                                                    outline=0.03)]))
    sk = Skeleton("climb")
    sk.bone("root")
    sk.slot("frame", "root", glass)
    anims = {}
    for f in range(4):
        stripes = []
        for i in range(-1, 6):
            y0 = 1.0 + i * 0.2 + f * 0.05
            band = [(-w / 2, y0), (w / 2, y0 + 0.12), (w / 2, y0 + 0.2), (-w / 2, y0 + 0.08)]
            band = [(x, min(max(y, 1.0), 1.0 + h)) for x, y in band]
            if band[0][1] < band[2][1] and not all(y in (1.0, 1.0 + h) for _, y in band):
                stripes.append(poly(band, "#d8343a" if i % 2 == 0 else "#3f5a9a", outline=False))
        pic = sprites.add(f"Nostalgia.Pole.Stripes{f}", sprite(stripes))
        sk.bone(f"f{f}", "root")
        sk.slot(f"f{f}", f"f{f}", pic)
        shown = [(0, 1, 1) if f == 0 else (0, 0, 0)]
        if f:
            shown.append((0.2 * f, 1, 1))
        shown += [(0.2 * (f + 1), 0, 0), (0.8, 0, 0)]
        anims[f"f{f}"] = {"scale": keys(*shown, ease="stepped")}
    sk.animation("climb", anims)
    skeletons.add("Nostalgia.BarberPole", sk.record())
    return "Nostalgia.BarberPole"


def street_clock(sprites, skeletons):
    """A clock on a cast-iron post; its minute hand goes round once a minute, the hour hand once an hour."""
    face_y = 2.2
    post = sprites.add("Nostalgia.Clock.Post", sprite(
        [rect(0, 0.1, 0.34, 0.2, "#2f2a24", outline=0.03), box(-0.06, 0.2, 0.06, face_y - 0.35, "#2f2a24", outline=0.03),
         circle(0, face_y, 0.42, "#2f2a24"), circle(0, face_y, 0.34, "#fbf3e2", gradient="#e6dcc6", outline=0.03)] +
        [line([(0.27 * math.cos(math.radians(a)), face_y + 0.27 * math.sin(math.radians(a))),
               (0.32 * math.cos(math.radians(a)), face_y + 0.32 * math.sin(math.radians(a)))], 0.03, INK)
         for a in range(0, 360, 30)]))
    minute = sprites.add("Nostalgia.Clock.Minute", sprite([line([(0, -0.04), (0, 0.28)], 0.035, INK)]))
    hour = sprites.add("Nostalgia.Clock.Hour", sprite([line([(0, -0.03), (0, 0.18)], 0.05, INK),
                                                       circle(0, 0, 0.04, INK, outline=False)]))
    sk = Skeleton("tick")
    sk.bone("root")
    sk.bone("hour", "root", (0, face_y), rotation=-100)
    sk.bone("minute", "root", (0, face_y), rotation=-40)
    sk.slot("post", "root", post)
    sk.slot("minute", "minute", minute)
    sk.slot("hour", "hour", hour)
    # one step a second: the minute hand jumps 6 degrees, as a station clock's does
    sk.animation("tick", {"minute": {"rotate": keys(*[(t, -6 * t) for t in range(61)], ease="stepped")},
                          "hour": {"rotate": keys((0, 0), (60, -30), ease="linear")}})
    skeletons.add("Nostalgia.Clock", sk.record())
    return "Nostalgia.Clock"


def gas_lamp(sprites, skeletons):
    """A gas lamp whose flame flickers and whose glow breathes."""
    top = 2.5
    post = sprites.add("Nostalgia.Lamp.Post", sprite(
        [rect(0, 0.12, 0.34, 0.24, "#2f2a24", outline=0.03), box(-0.06, 0.24, 0.06, top, "#2f2a24", outline=0.03),
         line([(-0.22, top - 0.15), (0.22, top - 0.15)], 0.05, "#2f2a24"),
         poly([(-0.2, top), (0.2, top), (0.14, top + 0.45), (-0.14, top + 0.45)], "#fff0b0", outline=0.04),
         poly([(-0.24, top + 0.45), (0.24, top + 0.45), (0, top + 0.65)], "#2f2a24")]))
    flame = sprites.add("Nostalgia.Lamp.Flame", sprite([ellipse(0, 0.08, 0.07, 0.12, "#ffb83a", outline=False),
                                                        ellipse(0, 0.06, 0.035, 0.06, "#fff6d0", outline=False)]))
    glow = sprites.add("Nostalgia.Lamp.Glow", sprite([circle(0, 0, 0.75, "#ffe28a30", outline=False),
                                                      circle(0, 0, 0.45, "#ffe28a50", outline=False)]))
    sk = Skeleton("flicker")
    sk.bone("root")
    sk.bone("glow", "root", (0, top + 0.22))
    sk.bone("flame", "root", (0, top + 0.08))
    sk.slot("post", "root", post)
    sk.slot("glow", "glow", glow)
    sk.slot("flame", "flame", flame)
    sk.animation("flicker", {
        "glow": {"scale": cycle([(1, 1), (1.15, 1.15), (0.9, 0.9), (1.1, 1.1), (0.95, 0.95)], 1.7)},
        "flame": {"scale": cycle([(1, 1), (0.85, 1.2), (1.1, 0.85), (0.9, 1.1)], 0.5),
                  "rotate": cycle([4, -5, 3, -2], 0.7)},
    })
    skeletons.add("Nostalgia.GasLamp", sk.record())
    return "Nostalgia.GasLamp"


def bunting(sprites, skeletons, span):
    """A string of pennants hung across the street front, swinging in the breeze."""
    colours = ["#d8343a", "#f2c14e", "#3f7fc9", "#5f9a45", "#fbf3e2"]
    n = int(span / 0.45)
    sag = [(i * span / n, -0.35 * math.sin(math.pi * i / n)) for i in range(n + 1)]
    shapes = [line(sag, 0.03, INK)]
    for i in range(n):
        (x0, y0), (x1, y1) = sag[i], sag[i + 1]
        shapes.append(poly([(x0 + 0.04, y0), (x1 - 0.04, y1), ((x0 + x1) / 2, (y0 + y1) / 2 - 0.28)],
                           colours[i % len(colours)], outline=0.02))
    pic = sprites.add("Nostalgia.Bunting", sprite(shapes))
    sk = Skeleton("swing")
    sk.bone("root")
    sk.bone("string", "root")
    sk.slot("string", "string", pic)
    sk.animation("swing", {"string": {"scale": cycle([(1, 1), (1, 1.18), (1, 0.92)], 2.6),
                                      "rotate": cycle([0.6, -0.6], 2.6)}})
    skeletons.add("Nostalgia.BuntingString", sk.record())
    return "Nostalgia.BuntingString"


def chimney_smoke(x, y, seed):
    return node(f"Smoke{seed}", position=(x, y), components=[{
        "type": "ParticleSystem", "sortingLayer": "Default", "sortingOrder": BG_ORDER, "playOnAwake": True,
        "looping": True, "duration": 2, "emissionRate": 2.5, "startLifetime": [2.6, 3.4], "startSpeed": [0.3, 0.5],
        "startSize": [0.2, 0.3], "direction": 75, "spread": 18, "gravity": -0.05, "drag": 0.2,
        "sizeOverLifetimeEnd": 3.0, "alphaOverLifetimeEnd": 0, "startColors": ["#e6dcc6b0", "#c9bfaab0"],
        "sprite": "Fx.Puff", "shapeRadius": 0.05, "randomSeed": seed, "maxParticles": 14}])


# ---------------------------------------------------------------- scenery

BLOCKS = [(-10.5, -7.6, 2.2, "#c98f6a"), (-7.6, -4.4, 2.8, "#b7a27a"), (-4.4, -1.2, 2.0, "#d4b48c"),
          (-1.2, 2.4, 3.1, "#a8735a"), (2.4, 5.2, 2.4, "#c7a57f"), (5.2, 8.0, 2.9, "#b48a67"), (8.0, 10.5, 2.1, "#cfae84")]


def awning(x0, x1, y, a, b):
    shapes = []
    n = int((x1 - x0) / 0.25)
    step = (x1 - x0) / n
    for i in range(n):
        shapes.append(poly([(x0 + i * step, y), (x0 + (i + 1) * step, y), (x0 + (i + 1) * step + 0.06, y - 0.3),
                            (x0 + i * step + 0.06, y - 0.3)], a if i % 2 == 0 else b, outline=0.03))
    return shapes


def shop_fronts():
    base = ROAD_TOP
    shapes = []
    # a diner with a wide window and a jukebox glowing inside
    d0, d1 = -4.2, -1.4
    shapes += [box(d0, base, d1, base + 0.95, "#7fc8c0", gradient="#5fa8a0"),
               box(d0 + 0.15, base + 0.12, d1 - 0.75, base + 0.8, "#ffe7a8", gradient="#f2c878", outline=0.035),
               box(d1 - 0.6, base, d1 - 0.15, base + 0.8, "#8a5a36", radius=0.04),
               rect(d0 + 0.55, base + 0.4, 0.34, 0.5, "#d8343a", radius=0.12, outline=0.03),
               rect(d0 + 0.55, base + 0.45, 0.22, 0.22, "#ffb83a", radius=0.1, outline=0.02),
               line([(d0 + 1.1, base + 0.5), (d1 - 0.85, base + 0.5)], 0.03, "#c9a05a")]
    shapes += awning(d0, d1, base + 1.2, "#d8343a", "#fbf3e2")
    # the cinema's doors and its posters
    cx = 0.6
    shapes += [box(cx - 1.6, base, cx + 1.6, base + 1.0, "#5a2a2a", gradient="#3a1a1a"),
               box(cx - 0.45, base, cx + 0.45, base + 0.8, "#c9a05a", outline=0.035),
               line([(cx, base), (cx, base + 0.8)], 0.03, INK)]
    for px in (cx - 1.2, cx + 0.8):
        shapes += [box(px, base + 0.15, px + 0.4, base + 0.75, "#f2c14e", outline=0.03),
                   circle(px + 0.2, base + 0.55, 0.1, "#d8343a", outline=False),
                   box(px + 0.08, base + 0.22, px + 0.32, base + 0.35, "#3f5a9a", outline=False)]
    shapes += [box(cx - 1.45, base + 1.1, cx + 1.45, base + 1.62, "#d8343a", radius=0.06),
               box(cx - 1.3, base + 1.18, cx + 1.3, base + 1.54, "#f6ead0", outline=0.03)]
    shapes += [rect(cx - 0.9 + 0.36 * i, base + 1.36, 0.22, 0.2, "#2f2a24", radius=0.03, outline=False) for i in range(6)]
    # a record shop and a bakery
    r0, r1 = 2.6, 5.0
    shapes += [box(r0, base, r1, base + 0.9, "#3f5a9a", gradient="#2f4a7a"),
               box(r0 + 0.15, base + 0.1, r1 - 0.8, base + 0.75, "#bfe8f7", gradient="#8fc7dd", outline=0.035),
               box(r1 - 0.6, base, r1 - 0.15, base + 0.75, "#8a5a36", radius=0.04)]
    shapes += [circle(r0 + 0.5 + 0.45 * i, base + 0.42, 0.17, INK, outline=False) for i in range(3)]
    shapes += [circle(r0 + 0.5 + 0.45 * i, base + 0.42, 0.05, "#d8343a", outline=False) for i in range(3)]
    shapes += awning(r0, r1, base + 1.15, "#3f5a9a", "#fbf3e2")
    b0, b1 = 5.4, 7.8
    shapes += [box(b0, base, b1, base + 0.9, "#e8c083", gradient="#c9a05a"),
               box(b0 + 0.15, base + 0.1, b1 - 0.8, base + 0.75, "#ffe7a8", gradient="#f2c878", outline=0.035),
               box(b1 - 0.6, base, b1 - 0.15, base + 0.75, "#8a5a36", radius=0.04)]
    shapes += [ellipse(b0 + 0.45 + 0.38 * i, base + 0.3, 0.15, 0.09, "#b0623b", outline=0.02) for i in range(3)]
    shapes += awning(b0, b1, base + 1.15, "#5f9a45", "#fbf3e2")
    # chimneys on the roofs
    for x, h in ((-6.5, 2.8), (4.0, 2.4), (9.0, 2.1)):
        shapes.append(box(x - 0.15, base + h, x + 0.15, base + h + 0.45, "#8a4a3a", gradient="#6b3a2c"))
    return shapes


def newspaper_stand(x, base):
    return [box(x - 0.45, base, x + 0.45, base + 0.9, "#3f5a2a", gradient="#2f4a1f", radius=0.04),
            poly([(x - 0.55, base + 0.9), (x + 0.55, base + 0.9), (x + 0.45, base + 1.1), (x - 0.45, base + 1.1)],
                 "#2f4a1f")] + \
        [box(x - 0.38 + 0.26 * i, base + 0.35, x - 0.16 + 0.26 * i, base + 0.75, "#f1efe6", outline=0.02)
         for i in range(3)] + \
        [line([(x - 0.34 + 0.26 * i, base + 0.65), (x - 0.2 + 0.26 * i, base + 0.65)], 0.03, "#3a3535") for i in range(3)]


def phone_booth(x, base):
    return [box(x - 0.38, base, x + 0.38, base + 2.3, "#c2412f", gradient="#9a3023", radius=0.05),
            poly([(x - 0.42, base + 2.3), (x + 0.42, base + 2.3), (x, base + 2.55)], "#9a3023")] + \
        [box(x - 0.28 + 0.2 * c, base + 0.8 + 0.3 * r, x - 0.12 + 0.2 * c, base + 1.06 + 0.3 * r, "#fff0b0",
             outline=0.02) for c in range(3) for r in range(4)] + \
        [rect(x, base + 2.12, 0.5, 0.12, "#fbf3e2", outline=0.02)]


def post_box(x, base):
    return [box(x - 0.25, base, x + 0.25, base + 1.1, "#d8343a", gradient="#a82228", radius=0.1),
            poly([(x - 0.3, base + 1.1), (x + 0.3, base + 1.1), (x + 0.2, base + 1.25), (x - 0.2, base + 1.25)], "#a82228"),
            rect(x, base + 0.85, 0.3, 0.05, INK, outline=False)]


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(9)
    sky = sprites.add("Nostalgia.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#e9b98f", outline=False,
                                                           gradient="#f6ead0")], pos_bg[1])))
    shapes = []
    for x0, x1, h, col in BLOCKS:
        shapes += building(x0 + 0.05, x1 - 0.05, ROAD_TOP, ROAD_TOP + h, col, rng, cols=3, lit="#ffe7a8", dark="#6f6a5a",
                           trim=shade(col, 0.7))
    shapes += shop_fronts()
    town = sprites.add("Nostalgia.Town", sprite(shifted(shapes, pos_bg[1])))
    clouds = [sprites.add("Cloud.Sepia", cloud(0.9, "#fbf3e2"))]

    def at(x, y):
        return (x, y - pos_bg[1])

    def drawn(name, skeleton, x, y):
        return node(name, position=at(x, y), components=[skeleton_component(skeleton, "Default", BG_ORDER)])

    cocktail_sign = neon(sprites, skeletons, "Nostalgia.Neon.Cocktail", cocktail("#ff5fb3"), cocktail("#6b3a58"),
                         (1.9, 2.05, 2.15, 2.3), 3.6)
    note_sign = neon(sprites, skeletons, "Nostalgia.Neon.Note", note("#6ff2ff"), note("#3a6f77"), (2.6, 3.4), 4.4)
    bg_children = [clouds_node(clouds, [(-4, 4.4, 0), (4.5, 4.1, 0)], pos_bg[1]),
                   chimney_smoke(-6.5, ROAD_TOP + 2.8 + 0.45 - pos_bg[1], 41),
                   chimney_smoke(4.0, ROAD_TOP + 2.4 + 0.45 - pos_bg[1], 43),
                   node("Town", components=[sprite_renderer(town, "Default", BG_ORDER)]),
                   drawn("Marquee", marquee_bulbs(sprites, skeletons, 16, 0.19), 0.6 - 1.42, ROAD_TOP + 1.68),
                   drawn("MarqueeBelow", "Nostalgia.Marquee", 0.6 - 1.42, ROAD_TOP + 1.04),
                   drawn("NeonCocktail", cocktail_sign, -2.8, ROAD_TOP + 1.65),
                   drawn("NeonNote", note_sign, 3.8, ROAD_TOP + 1.65),
                   drawn("NeonStar", blinking_star(sprites, skeletons), 6.6, ROAD_TOP + 2.45),
                   drawn("Bunting", bunting(sprites, skeletons, 5.2), -9.6, ROAD_TOP + 2.05)]

    cobbles = road_shapes("#b9ab92", "#8f8270", "#6f665c", "#e6dcc6")
    for i in range(60):
        x = rng.uniform(-VIEW_X, VIEW_X)
        y = rng.uniform(ROAD_BOTTOM + 0.1, FAR_CURB - 0.2)
        cobbles.append(ellipse(x, y, 0.18, 0.07, "#7a7166", outline=False))
    for y in (-1.05, -1.35, -2.15, -2.45):  # tram rails
        cobbles.append(line([(-VIEW_X, y), (VIEW_X, y)], 0.05, "#a9a49a"))
    road = sprites.add("Nostalgia.Road", sprite(shifted(cobbles, pos_road[1])))

    base = ROAD_BOTTOM - 0.2
    side = sprites.add("Nostalgia.Sidewalk", sprite(shifted(pavement_shapes("#9c8f7a", "#cdbfa5", "#b2a58c", 0.9),
                                                            pos_side[1])))
    props = sprites.add("Nostalgia.Props", sprite(shifted(newspaper_stand(1.1, base) + post_box(-5.4, base) +
                                                          phone_booth(7.9, base), pos_side[1])))

    def on_pavement(name, skeleton, x):
        return node(name, position=(x, base - pos_side[1]), components=[skeleton_component(skeleton, PROPS_LAYER, -5)])

    lamp = gas_lamp(sprites, skeletons)
    side_children = [node("Props", components=[sprite_renderer(props, PROPS_LAYER, -5)]),
                     on_pavement("GasLamp1", lamp, -7.4),
                     on_pavement("GasLamp2", lamp, 4.2),
                     on_pavement("Clock", street_clock(sprites, skeletons), 2.7),
                     on_pavement("BarberPole", barber_pole(sprites, skeletons), 5.6)]
    return (sky, bg_children), (road, []), (side, side_children)
