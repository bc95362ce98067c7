"""Road movers: cars, buses, trucks and tractors as skeletons with turning wheels."""

import math

from art import box, circle, ellipse, line, poly, rect, shade, use, sprite, INK
from rig import Skeleton, keys, node, skeleton_component, box_collider

GLASS = "#bfe8f7"
GLASS_DARK = "#8fc7dd"
CHROME = "#d9dde3"
LIGHT = "#ffe98a"
TAIL = "#e2453c"


def wheel_sprite(radius, rim="#c9ced6", tyre="#2f2f36"):
    r = radius
    spokes = [line([(0, 0), (r * 0.62 * math.cos(math.radians(a)), r * 0.62 * math.sin(math.radians(a)))],
                   r * 0.13, shade(rim, 0.7)) for a in (90, 210, 330)]
    return sprite([circle(0, 0, r, tyre), circle(0, 0, r * 0.62, rim, outline=0.03)] + spokes +
                  [circle(0, 0, r * 0.18, shade(rim, 0.6), outline=0.02)])


def window(x0, y0, x1, y1, slope_front=0.0, slope_back=0.0):
    """A side window; the slopes lean its front and back edges."""
    return [poly([(x0 + slope_back, y1), (x1 - slope_front, y1), (x1, y0), (x0, y0)], GLASS,
                 gradient=GLASS_DARK, outline=0.035),
            line([(x0 + (x1 - x0) * 0.25, y0 + (y1 - y0) * 0.25), (x0 + (x1 - x0) * 0.42, y1 - (y1 - y0) * 0.2)],
                 0.05, "#ffffffb0")]


def lights(L, y, h):
    return [rect(L / 2 - 0.06, y, 0.14, h, LIGHT, outline=0.03),
            rect(-L / 2 + 0.05, y, 0.1, h * 0.9, TAIL, outline=0.03)]


def bumpers(L, y):
    return [rect(L / 2 - 0.02, y, 0.18, 0.14, CHROME, radius=0.05, outline=0.03),
            rect(-L / 2 + 0.02, y, 0.18, 0.14, CHROME, radius=0.05, outline=0.03)]


def arches(xs, r, base, color):
    """Dark wheel arches cut into the lower body."""
    return [ellipse(x, base + r * 0.15, r * 1.18, r * 1.05, shade(color, 0.35), outline=0.03) for x in xs]


def car_body(model):
    L = model["length"]
    r = model["wheel"]
    c = model["color"]
    style = model["style"]
    base = r * 0.55
    xs = model["axles"]
    shapes = []
    top = base + model.get("sill", 0.55)

    if style in ("sedan", "muscle", "limo", "taxi", "police", "hyper", "convertible"):
        low = style in ("hyper", "muscle")
        shoulder = top + (0.05 if low else 0.12)
        hood = L * 0.5 - 0.05
        body = [(-L / 2, base), (L / 2, base), (L / 2, top - 0.1), (hood - 0.15, shoulder),
                (-L / 2 + 0.1, shoulder + 0.05), (-L / 2, top)]
        if style == "hyper":
            body = [(-L / 2, base), (L / 2, base), (L / 2 + 0.05, base + 0.25), (L / 2 - 0.6, top - 0.05),
                    (-L / 2 + 0.2, top + 0.1), (-L / 2, top)]
        shapes.append(poly(body, c, gradient=shade(c, 0.78)))
        if style == "hyper":
            cab0, cab1 = -0.3 * L, 0.2 * L
            canopy = [(cab0 - 0.1, top + 0.05), (cab1 + 0.3, top - 0.05), (cab1 - 0.25, top + 0.34), (cab0 + 0.25, top + 0.4)]
            shapes.append(poly(canopy, "#2a2f3a", outline=True))
            shapes.append(poly([(cab0 + 0.15, top + 0.1), (cab1 + 0.05, top + 0.02), (cab1 - 0.3, top + 0.28),
                                (cab0 + 0.3, top + 0.32)], GLASS, gradient=GLASS_DARK, outline=0.03))
            shapes.append(poly([(-L / 2 + 0.05, top + 0.1), (-L / 2 + 0.5, top + 0.12), (-L / 2 + 0.45, top + 0.3),
                                (-L / 2, top + 0.32)], shade(c, 0.6)))  # the wing
        elif style != "convertible":
            roof_h = 0.38 if low else 0.5
            if style == "hyper":
                roof_h = 0.3
            cab0, cab1 = model.get("cabin", (-0.3 * L, 0.18 * L))
            ry = shoulder + roof_h
            cabin = [(cab0 - 0.1, shoulder), (cab1 + 0.35, shoulder), (cab1, ry), (cab0 + 0.2, ry)]
            shapes.append(poly(cabin, model.get("roof", c), gradient=shade(model.get("roof", c), 0.85)))
            n = model.get("windows", 2)
            span = (cab1 + 0.2) - (cab0 + 0.05)
            for i in range(n):
                w0 = cab0 + 0.05 + span * i / n + 0.04
                w1 = cab0 + 0.05 + span * (i + 1) / n - 0.04
                shapes += window(w0, shoulder + 0.05, w1, ry - 0.07,
                                 slope_front=0.22 if i == n - 1 else 0, slope_back=0.15 if i == 0 else 0)
        else:
            shapes.append(poly([(0.1 * L, shoulder), (0.1 * L + 0.18, shoulder), (0.1 * L - 0.1, shoulder + 0.42),
                                (0.1 * L - 0.2, shoulder + 0.42)], GLASS, outline=0.035))
            shapes.append(circle(-0.05 * L, shoulder + 0.28, 0.2, "#f1c27d"))  # the driver
            shapes.append(ellipse(-0.05 * L, shoulder + 0.42, 0.22, 0.1, "#5a3a22"))
            shapes.append(rect(-0.28 * L, shoulder + 0.06, 0.5, 0.14, shade(c, 0.5), radius=0.05))
        shapes += [line([(xs[0] + r * 1.3, base + 0.12), (xs[0] + r * 1.3, shoulder - 0.05)], 0.035, shade(c, 0.6)),
                   line([(xs[1] - r * 1.6, base + 0.12), (xs[1] - r * 1.6, shoulder - 0.05)], 0.035, shade(c, 0.6))]
        shapes += lights(L, top - 0.18, 0.16)
    elif style in ("bus", "van", "ambulance"):
        H = model.get("height", 2.0)
        body = [(-L / 2, base), (L / 2, base), (L / 2, H * 0.55), (L / 2 - 0.35, H), (-L / 2, H)]
        if style == "bus":
            body = [(-L / 2, base), (L / 2, base), (L / 2, H - 0.15), (L / 2 - 0.15, H), (-L / 2, H)]
        shapes.append(poly(body, c, gradient=shade(c, 0.82)))
        if model.get("stripe"):
            shapes.append(box(-L / 2, base + 0.45, L / 2, base + 0.62, model["stripe"], outline=False))
        n = model.get("windows", 5)
        x0 = -L / 2 + 0.25
        x1 = (L / 2 - 0.25) if style == "bus" else (L / 2 - 0.55)
        for i in range(n):
            w0 = x0 + (x1 - x0) * i / n + 0.06
            w1 = x0 + (x1 - x0) * (i + 1) / n - 0.06
            shapes += window(w0, H * 0.55, w1, H - 0.18)
        if style != "bus":
            shapes += window(L / 2 - 0.5, H * 0.55, L / 2 - 0.12, H - 0.18, slope_front=0.25)
        shapes += lights(L, base + 0.35, 0.2)
        if style == "ambulance":
            shapes += [rect(-0.15 * L, H * 0.36, 0.5, 0.16, "#e2453c", outline=False),
                       rect(-0.15 * L, H * 0.36, 0.16, 0.5, "#e2453c", outline=False)]
    elif style in ("pickup", "truck"):
        H = model.get("height", 1.9)
        cab = model.get("cab", 1.3)
        cab_x = L / 2 - cab
        shapes.append(poly([(cab_x, base), (L / 2, base), (L / 2, H * 0.5), (L / 2 - 0.35, H), (cab_x, H)], c,
                           gradient=shade(c, 0.8)))
        shapes += window(cab_x + 0.15, H * 0.55, L / 2 - 0.12, H - 0.15, slope_front=0.25)
        bed = model.get("bed", shade(c, 0.85))
        if style == "pickup":
            shapes.append(box(-L / 2, base, cab_x + 0.02, H * 0.5, bed, gradient=shade(bed, 0.8)))
            shapes.append(line([(-L / 2 + 0.1, H * 0.5 - 0.02), (cab_x - 0.05, H * 0.5 - 0.02)], 0.05, shade(bed, 0.6)))
        else:
            cargo_h = model.get("cargo", H + 0.25)
            shapes.append(box(-L / 2, base, cab_x - 0.05, cargo_h, bed, gradient=shade(bed, 0.82), radius=0.06))
            for i in range(1, 4):
                x = -L / 2 + (cab_x + L / 2) * i / 4
                shapes.append(line([(x, base + 0.1), (x, cargo_h - 0.1)], 0.04, shade(bed, 0.7)))
            if model.get("label"):
                shapes.append(box(-L / 2 + 0.3, cargo_h * 0.5, cab_x - 0.35, cargo_h * 0.5 + 0.35, model["label"],
                                  outline=0.03))
        shapes.append(box(-L / 2, base, L / 2, base + 0.18, shade(c, 0.45), outline=0.03))
        shapes += lights(L, base + 0.4, 0.2)
    elif style == "tractor":
        H = model.get("height", 2.1)
        shapes.append(poly([(-L / 2 + 0.3, base + 0.3), (L / 2, base + 0.3), (L / 2, base + 0.95),
                            (-0.1, base + 1.05), (-0.1, base + 0.9), (-L / 2 + 0.3, base + 0.9)], c,
                           gradient=shade(c, 0.8)))
        shapes.append(box(-L / 2 + 0.35, base + 0.9, -0.05, H, shade(c, 0.9), outline=True))
        shapes += window(-L / 2 + 0.48, base + 1.0, -0.18, H - 0.12)
        shapes.append(box(-L / 2 + 0.25, H - 0.05, 0.05, H + 0.08, shade(c, 0.7)))
        shapes.append(rect(L / 2 - 0.7, base + 1.2, 0.12, 0.5, "#4a4a4a"))  # exhaust
        shapes += [rect(L / 2 - 0.05, base + 0.62, 0.12, 0.18, LIGHT, outline=0.03)]
    elif style == "ladder":
        H = model.get("height", 2.2)
        shapes.append(poly([(L / 2 - 1.2, base), (L / 2, base), (L / 2, base + 0.9), (L / 2 - 0.3, base + 1.4),
                            (L / 2 - 1.2, base + 1.4)], c, gradient=shade(c, 0.8)))
        shapes += window(L / 2 - 1.05, base + 0.8, L / 2 - 0.12, base + 1.3, slope_front=0.22)
        shapes.append(box(-L / 2, base, L / 2 - 1.2, base + 0.45, shade(c, 0.7)))
        steps = [(-L / 2 + 0.2 + i * 0.35, base + 0.45 + i * 0.3) for i in range(6)]
        shapes.append(poly([(-L / 2 + 0.1, base + 0.45)] + [(x + 0.35, y + 0.3) for x, y in steps[-1:]] +
                           [(steps[-1][0] + 0.35, base + 0.45)], "#d7dbe0", outline=0.035))
        for x, y in steps:
            shapes.append(line([(x, y + 0.3), (x + 0.35, y + 0.3)], 0.06, "#7d848c"))
        shapes.append(line([(-L / 2 + 0.1, base + 0.9), (steps[-1][0] + 0.35, steps[-1][1] + 0.75)], 0.06, INK))
    elif style == "luggage":
        shapes.append(box(L / 2 - 1.0, base, L / 2, base + 1.1, c, gradient=shade(c, 0.8), radius=0.1))
        shapes.append(box(L / 2 - 0.9, base + 1.1, L / 2 - 0.15, base + 1.45, "#3b3f46"))
        shapes.append(circle(L / 2 - 0.55, base + 1.25, 0.16, "#f1c27d"))
        cart = -L / 2
        while cart + 1.0 < L / 2 - 1.0:
            shapes.append(box(cart + 0.05, base + 0.15, cart + 0.95, base + 0.35, "#6b7078"))
            for j, (bc, bh) in enumerate((("#d0543f", 0.45), ("#3f7fc9", 0.35), ("#58a55c", 0.5))):
                shapes.append(box(cart + 0.1 + j * 0.28, base + 0.35, cart + 0.34 + j * 0.28, base + 0.35 + bh, bc,
                                  radius=0.04, outline=0.03))
            cart += 1.05
        shapes += [rect(L / 2 - 0.02, base + 0.55, 0.1, 0.16, LIGHT, outline=0.03)]
    shapes += bumpers(L, base + 0.12) if style not in ("tractor", "luggage", "ladder") else []

    for extra in model.get("extras", []):
        shapes += EXTRAS[extra](model, top)
    return shapes


def taxi_extras(model, top):
    L = model["length"]
    shapes = []
    for i in range(int(L / 0.2)):
        x = -L / 2 + 0.1 + i * 0.2
        if x + 0.1 > L / 2 - 0.1:
            break
        shapes.append(box(x, top - 0.12, x + 0.1, top - 0.02, INK if i % 2 else "#ffffff", outline=False))
    return shapes


def stripes(model, top):
    L = model["length"]
    return [box(-L / 2 + 0.1, top - 0.05, L / 2 - 0.25, top + 0.02, "#ffffff", outline=False),
            box(-L / 2 + 0.1, top - 0.14, L / 2 - 0.25, top - 0.09, "#ffffff", outline=False)]


def police_door(model, top):
    return [box(-0.3, model["wheel"] * 0.55 + 0.12, 0.55, top - 0.06, "#ffffff", outline=0.03),
            circle(0.12, (model["wheel"] * 0.55 + top) / 2, 0.14, "#f2c14e", outline=0.03)]


EXTRAS = {"checker": taxi_extras, "stripes": stripes, "policeDoor": police_door}


def roof_y(model):
    r = model["wheel"]
    top = r * 0.55 + model.get("sill", 0.55)
    low = model["style"] in ("hyper", "muscle")
    shoulder = top + (0.05 if low else 0.12)
    return shoulder + (0.38 if low else 0.5)


def build(sprites, skeletons, templates, name, model):
    """Registers the sprites, skeleton and template of one road mover; `name` is the template."""
    key = name.replace("Vehicle.", "Veh.")
    r = model["wheel"]
    body = sprites.add(key + ".Body", sprite(car_body(model)))
    wheel = sprites.add(key + ".Wheel", wheel_sprite(r, model.get("rim", "#c9ced6")))
    speed = model["speed"]
    period = 2 * math.pi * r / speed  # one turn of the wheels at the mover's speed
    sk = Skeleton("drive")
    sk.bone("root")
    sk.bone("body", "root")
    wheels = []
    for i, x in enumerate(model["axles"]):
        radius = model.get("big_rear", r) if (i == 0 and model.get("big_rear")) else r
        wheels.append((sk.bone(f"wheel{i}", "root", (x, radius)), radius))
    sk.slot("body", "body", body)
    for i, (bone, radius) in enumerate(wheels):
        sk.slot(bone, bone, wheel, scale=radius / r if radius != r else None)
    anims = {"body": {"translate": keys((0, 0, 0), (period / 2, 0, 0.035), (period, 0, 0))}}
    for bone, radius in wheels:
        turns = -360.0 * r / radius
        anims[bone] = {"rotate": keys((0, 0), (period, turns), ease="linear")}
    if "topSign" in model:
        sign = model["topSign"]
        sign_sprite = sprites.add(key + ".Sign", sprite(sign["shapes"]))
        sk.bone("sign", "body", (sign["x"], roof_y(model)))
        sk.slot("sign", "sign", sign_sprite)
        if sign.get("blink"):
            other = sprites.add(key + ".SignB", sprite(sign["blink"]))
            sk.bone("signB", "body", (sign["x"], roof_y(model)))
            sk.slot("signB", "signB", other)
            # Two lamps taking turns: each shown half of the time.
            anims["sign"] = {"scale": keys((0, 1, 1), (period / 2, 0, 0), (period, 1, 1), ease="stepped")}
            anims["signB"] = {"scale": keys((0, 0, 0), (period / 2, 1, 1), (period, 0, 0), ease="stepped")}
    sk.animation("drive", anims)
    skeletons.add(key, sk.record())
    width = model["length"] + 0.2
    height = model.get("height", roof_y(model))
    templates.add(name, node(components=[box_collider(width, height, (0, height / 2)),
                                         skeleton_component(key, "Second Layer Vehicles")]))
    return sk, (-width / 2, 0, width / 2, height), None


def light_bar(red):
    """The roof bar with its red (left) or its blue (right) lamp lit."""
    lit = rect(-0.17, 0.2, 0.26, 0.14, "#ff3b3b", radius=0.04, outline=0.03) if red else \
        rect(0.17, 0.2, 0.26, 0.14, "#3b7bff", radius=0.04, outline=0.03)
    dim = rect(0.17, 0.2, 0.26, 0.14, "#1f3f7a", radius=0.04, outline=0.03) if red else \
        rect(-0.17, 0.2, 0.26, 0.14, "#7a1f1f", radius=0.04, outline=0.03)
    return [rect(0, 0.08, 0.7, 0.12, "#30343b", outline=0.03), dim, lit]


def taxi_sign():
    return [rect(0, 0.1, 0.6, 0.2, "#fff2b0", radius=0.05, outline=0.035),
            line([(-0.18, 0.1), (0.18, 0.1)], 0.06, INK)]
