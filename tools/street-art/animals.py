"""Pavement animals and animal road movers: four-legged walkers, birds and a snake, facing right.
Every one walks with "idle" and jumps with "react"."""

from art import box, circle, ellipse, line, poly, rect, shade, sprite, INK, arc_points
from rig import Skeleton, keys, cycle, node, skeleton_component, box_collider, road_walker

EYE = [circle(0, 0, 0.06, "#ffffff", outline=0.025), circle(0.015, 0, 0.032, INK, outline=False)]


def eye(x, y, s=1.0):
    return [circle(x, y, 0.06 * s, "#ffffff", outline=0.025), circle(x + 0.015 * s, y, 0.032 * s, INK, outline=False)]


def quadruped(model):
    """Sprites of a four-legged animal: body, head, tail and one leg per side."""
    c = model["color"]
    L, H = model["length"], model["height"]
    leg = model["leg"]
    body = [ellipse(0, 0, L * 0.42, H * 0.28, c, gradient=shade(c, 0.85))]
    if model.get("belly"):
        body.append(ellipse(0.05, -H * 0.1, L * 0.3, H * 0.14, model["belly"], outline=False))
    if model.get("spots"):
        body += [circle(x * L, y * H, r * H, model["spots"], outline=False) for x, y, r in
                 ((-0.15, 0.08, 0.12), (0.12, 0.1, 0.09), (0.0, -0.05, 0.07))]
    if model.get("stripes"):
        body += [line([(x * L, H * 0.25), (x * L + 0.05, -H * 0.2)], 0.06, model["stripes"]) for x in (-0.25, -0.1, 0.05, 0.2)]
    hr = model["head"]
    head = [circle(0, 0, hr, c, gradient=shade(c, 0.9))]
    snout = model.get("snout", "dog")
    if snout == "dog":
        head += [ellipse(hr * 0.85, -hr * 0.25, hr * 0.55, hr * 0.38, shade(c, 1.15)),
                 circle(hr * 1.3, -hr * 0.15, hr * 0.16, INK, outline=False)]
    elif snout == "cat":
        head += [circle(hr * 0.85, -hr * 0.2, hr * 0.12, "#e58a9a", outline=False)] + \
            [line([(hr * 0.8, -hr * 0.3), (hr * 1.5, -hr * (0.2 + 0.15 * i))], 0.02, INK) for i in range(2)]
    elif snout == "pig":
        head += [ellipse(hr * 0.95, -hr * 0.15, hr * 0.3, hr * 0.35, shade(c, 0.9)),
                 circle(hr * 0.95, -hr * 0.05, hr * 0.07, INK, outline=False),
                 circle(hr * 0.95, -hr * 0.28, hr * 0.07, INK, outline=False)]
    elif snout == "mask":  # racoon
        head += [ellipse(hr * 0.35, hr * 0.12, hr * 0.7, hr * 0.3, "#3a3535", outline=False),
                 ellipse(hr * 0.9, -hr * 0.25, hr * 0.45, hr * 0.3, shade(c, 1.3)),
                 circle(hr * 1.3, -hr * 0.2, hr * 0.13, INK, outline=False)]
    elif snout == "long":  # camel, horse
        head += [ellipse(hr * 0.95, -hr * 0.35, hr * 0.75, hr * 0.45, shade(c, 1.05)),
                 circle(hr * 1.45, -hr * 0.3, hr * 0.08, INK, outline=False)]
    head += eye(hr * 0.35, hr * 0.2, hr / 0.25)
    ears = model.get("ears", "point")
    ear_c = shade(c, 0.8)
    if ears == "point":
        head.insert(0, poly([(-hr * 0.5, hr * 0.5), (-hr * 0.2, hr * 1.5), (hr * 0.2, hr * 0.7)], ear_c))
    elif ears == "big":
        head.insert(0, poly([(-hr * 0.6, hr * 0.4), (-hr * 0.5, hr * 2.2), (hr * 0.3, hr * 0.7)], ear_c))
    elif ears == "flop":
        head.append(ellipse(-hr * 0.3, -hr * 0.2, hr * 0.3, hr * 0.6, ear_c))
    elif ears == "round":
        head.insert(0, circle(-hr * 0.3, hr * 0.85, hr * 0.38, ear_c))
    elif ears == "mane":
        head.insert(0, poly([(-hr * 0.9, hr * 0.6), (-hr * 0.2, hr * 1.1), (hr * 0.2, hr * 0.6), (-hr * 1.6, -hr * 1.5)],
                            model.get("mane", shade(c, 0.6))))
    tail_style = model.get("tail", "up")
    tc = model.get("tail_color", c)
    if tail_style == "up":
        tail = [line([(0, 0), (-0.15, 0.2), (-0.22, 0.42)], 0.09, INK), line([(0, 0), (-0.15, 0.2), (-0.22, 0.42)], 0.05, tc)]
    elif tail_style == "bushy":
        tail = [ellipse(-0.25, 0.12, 0.3, 0.13, tc)] + [line([(-0.1 - 0.12 * i, 0.04), (-0.06 - 0.12 * i, 0.2)], 0.05, "#3a3535")
                                                      for i in range(3)]
    elif tail_style == "curl":
        tail = [line(arc_points(-0.1, 0.08, 0.09, 0.09, 0, 300, 8), 0.05, shade(c, 0.8))]
    else:  # long thin
        tail = [line([(0, 0), (-0.25, -0.05), (-0.45, 0.05)], 0.05, tc)]
    legs = [box(-0.06, -leg, 0.06, 0.02, shade(c, 0.85), radius=0.04),
            ellipse(0.02, -leg + 0.02, 0.08, 0.04, shade(c, 0.6), outline=0.02)]
    legs_back = [box(-0.06, -leg, 0.06, 0.02, shade(c, 0.65), radius=0.04),
                 ellipse(0.02, -leg + 0.02, 0.08, 0.04, shade(c, 0.45), outline=0.02)]
    if model.get("hump"):
        body.insert(0, ellipse(-L * 0.05, H * 0.3, L * 0.22, H * 0.3, c))
    return body, head, tail, legs, legs_back


def walker_animations(sk, period, react_jump=0.45, walk_name="idle"):
    sk.animation(walk_name, {
        "legFF": {"rotate": cycle([25, -25], period)},
        "legBF": {"rotate": cycle([-25, 25], period)},
        "legFB": {"rotate": cycle([-25, 25], period)},
        "legBB": {"rotate": cycle([25, -25], period)},
        "body": {"translate": cycle([(0, 0), (0, 0.03)] * 2, period)},
        "head": {"rotate": cycle([3, -3], period)},
        "tail": {"rotate": cycle([15, -15], period / 2)},
    })
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.12, 0, -0.06), (0.35, 0, react_jump), (0.6, 0, 0), (0.7, 0, -0.03),
                                   (0.9, 0, 0)),
                 "scale": keys((0, 1, 1), (0.12, 1.1, 0.85), (0.35, 0.95, 1.1), (0.6, 1, 1), (0.7, 1.08, 0.9),
                               (0.9, 1, 1))},
        "head": {"rotate": keys((0, 0), (0.3, 25), (0.9, 0))},
        "tail": {"rotate": keys((0, 0), (0.3, 45), (0.9, 0))},
        "legFF": {"rotate": keys((0, 0), (0.35, -40), (0.6, 0))},
        "legBB": {"rotate": keys((0, 0), (0.35, 40), (0.6, 0))},
    }, play_times=1)


def build_quadruped(sprites, skeletons, key, model):
    body, head, tail, legs, legs_back = quadruped(model)
    names = {n: sprites.add(f"{key}.{n}", sprite(s)) for n, s in
             (("Body", body), ("Head", head), ("Tail", tail), ("Leg", legs), ("LegBack", legs_back))}
    L, H, leg = model["length"], model["height"], model["leg"]
    sk = Skeleton("idle")
    sk.bone("root", scale=model.get("scale"))
    sk.bone("body", "root", (0, leg + H * 0.15))
    sk.bone("head", "body", (L * 0.42, H * 0.3 + model.get("neck", 0)))
    sk.bone("tail", "body", (-L * 0.38, H * 0.1))
    for bone, x, back in (("legFB", L * 0.25, True), ("legBB", -L * 0.27, True), ("legFF", L * 0.3, False),
                          ("legBF", -L * 0.22, False)):
        sk.bone(bone, "body", (x, -H * 0.12))
    sk.slot("legFB", "legFB", names["LegBack"])
    sk.slot("legBB", "legBB", names["LegBack"])
    sk.slot("tail", "tail", names["Tail"])
    sk.slot("body", "body", names["Body"])
    sk.slot("legFF", "legFF", names["Leg"])
    sk.slot("legBF", "legBF", names["Leg"])
    sk.slot("head", "head", names["Head"])
    walker_animations(sk, model.get("period", 0.5), model.get("jump", 0.45))
    s = model.get("scale", 1.0)
    return sk, (L * 1.25 * s, (leg + H * 0.6 + model["head"] * 2) * s)


def bird(model):
    c = model["color"]
    r = model["size"]
    body = [ellipse(0, 0, r * 1.2, r * 0.8, c, gradient=shade(c, 0.85)),
            ellipse(r * 0.2, -r * 0.15, r * 0.7, r * 0.45, model.get("belly", shade(c, 1.2)), outline=False)]
    head = [circle(0, 0, r * 0.55, model.get("head_color", c))] + eye(r * 0.2, r * 0.12, r / 0.3) + \
        [poly([(r * 0.45, r * 0.05), (r * 0.95, -r * 0.08), (r * 0.45, -r * 0.2)], model.get("beak", "#f2b84b"), outline=0.025)]
    if model.get("comb"):
        head.insert(0, poly([(-r * 0.3, r * 0.4), (-r * 0.15, r * 0.85), (0.0, r * 0.55), (r * 0.15, r * 0.9),
                             (r * 0.3, r * 0.4)], model["comb"]))
        head.append(ellipse(r * 0.42, -r * 0.35, r * 0.1, r * 0.18, model["comb"], outline=0.02))
    tail = [poly([(0, r * 0.1), (-r * 1.1, r * (0.9 if model.get("comb") else 0.35)), (-r * 0.9, -r * 0.25), (0, -r * 0.2)],
                 model.get("tail_color", shade(c, 0.7)))]
    wing = [ellipse(-r * 0.3, 0, r * 0.75, r * 0.38, shade(c, 0.75))]
    leg = [line([(0, 0), (0, -model["leg"])], 0.045, "#e08a3c"),
           line([(-0.05, -model["leg"]), (0.12, -model["leg"])], 0.04, "#e08a3c")]
    return body, head, tail, wing, leg


def build_bird(sprites, skeletons, key, model):
    body, head, tail, wing, leg = bird(model)
    names = {n: sprites.add(f"{key}.{n}", sprite(s)) for n, s in
             (("Body", body), ("Head", head), ("Tail", tail), ("Wing", wing), ("Leg", leg))}
    r = model["size"]
    sk = Skeleton("idle")
    sk.bone("root")
    sk.bone("body", "root", (0, model["leg"] + r * 0.6))
    sk.bone("head", "body", (r * 0.9, r * 0.65))
    sk.bone("tail", "body", (-r * 0.9, r * 0.1))
    sk.bone("wing", "body", (0.0, r * 0.1))
    sk.bone("legF", "body", (r * 0.2, -r * 0.55))
    sk.bone("legB", "body", (-r * 0.2, -r * 0.55))
    for slot in ("legB", "tail", "body", "wing", "legF", "head"):
        sk.slot(slot, slot, names["Leg" if slot.startswith("leg") else slot.capitalize()])
    period = model.get("period", 0.45)
    sk.animation("idle", {
        "legF": {"rotate": cycle([30, -30], period)},
        "legB": {"rotate": cycle([-30, 30], period)},
        "head": {"translate": cycle([(0, 0), (r * 0.35, -r * 0.1)], period), "rotate": cycle([0, -12], period)},
        "body": {"translate": cycle([(0, 0), (0, 0.02)] * 2, period)},
    })
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.15, 0, -0.04), (0.45, 0.05, 0.7), (0.75, 0, 0.1), (1.0, 0, 0))},
        "wing": {"rotate": keys((0, 0), (0.15, 40), (0.25, -30), (0.35, 50), (0.45, -30), (0.55, 50), (0.65, -20),
                                (0.8, 40), (1.0, 0))},
        "legF": {"rotate": keys((0, 0), (0.3, -40), (0.8, -20), (1.0, 0))},
        "legB": {"rotate": keys((0, 0), (0.3, -50), (0.8, -20), (1.0, 0))},
        "head": {"rotate": keys((0, 0), (0.3, 20), (1.0, 0))},
    }, play_times=1)
    return sk, (r * 3.0, model["leg"] + r * 2.4)


def build_snake(sprites, skeletons, key, model):
    c = model["color"]
    seg = sprites.add(key + ".Seg", sprite([ellipse(0, 0, 0.16, 0.09, c, gradient=shade(c, 0.8)),
                                             line([(-0.06, 0.04), (0.06, 0.04)], 0.03, model.get("pattern", shade(c, 0.6)))]))
    head = sprites.add(key + ".Head", sprite([ellipse(0.05, 0, 0.16, 0.11, c)] + eye(0.08, 0.04, 0.6) +
                                             [line([(0.2, -0.02), (0.32, -0.02), (0.36, 0.01)], 0.02, "#d0343a")]))
    n = 7
    sk = Skeleton("idle")
    sk.bone("root")
    prev = sk.bone("s0", "root", (-0.8, 0.1))
    for i in range(1, n):
        prev = sk.bone(f"s{i}", prev, (0.24, 0))
    sk.bone("head", prev, (0.24, 0))
    for i in range(n):
        sk.slot(f"s{i}", f"s{i}", seg)
    sk.slot("head", "head", head)
    period = 0.9
    walk = {f"s{i}": {"rotate": cycle([18, -18] if i % 2 else [-18, 18], period)} for i in range(1, n)}
    walk["head"] = {"rotate": cycle([10, -10], period)}
    sk.animation("idle", walk)
    react = {"s0": {"translate": keys((0, 0, 0), (0.3, 0, 0.15), (0.9, 0, 0))}}
    react.update({f"s{i}": {"rotate": keys((0, 0), (0.3, 28 if i < 4 else -20), (0.9, 0))} for i in range(1, n)})
    react["head"] = {"rotate": keys((0, 0), (0.3, -30), (0.5, -10), (0.7, -30), (0.9, 0))}
    sk.animation("react", react, play_times=1)
    return sk, (1.9, 0.4)


def template(templates, name, key, size, layer):
    w, h = size
    collider, skeleton = box_collider(w, h, (0, h / 2)), skeleton_component(key, layer)
    if name.startswith("Subsidiary."):
        templates.add(name, road_walker(collider, skeleton))
    else:
        templates.add(name, node(components=[collider, skeleton]))


ANIMALS = {
    "Dog": ("quad", dict(color="#c98b4f", belly="#f0d7b0", length=1.05, height=0.5, leg=0.32, head=0.22, ears="flop",
                         tail="up", period=0.42)),
    "Cat": ("quad", dict(color="#6e6a75", belly="#d8d4dc", length=0.85, height=0.36, leg=0.26, head=0.18, snout="cat",
                         ears="point", tail="up", stripes="#514d57", period=0.5)),
    "Racoon": ("quad", dict(color="#8c8a8f", belly="#c9c6cc", length=0.9, height=0.45, leg=0.2, head=0.2, snout="mask",
                            ears="round", tail="bushy", tail_color="#a09ea3", period=0.45)),
    "Fenec": ("quad", dict(color="#e8c083", belly="#fff1d6", length=0.8, height=0.36, leg=0.26, head=0.18, snout="dog",
                           ears="big", tail="bushy", tail_color="#e8c083", period=0.4)),
    "Pig": ("quad", dict(color="#f2a9b3", belly="#f8c8ce", length=1.0, height=0.6, leg=0.2, head=0.25, snout="pig",
                         ears="point", tail="curl", period=0.55, jump=0.3)),
    "Mouse": ("quad", dict(color="#a7a2ad", belly="#e4dfe8", length=0.45, height=0.22, leg=0.1, head=0.11, snout="cat",
                           ears="round", tail="long", tail_color="#e9a4b0", period=0.25, jump=0.35)),
    "Taksa": ("quad", dict(color="#7b4226", belly="#b06a3f", length=1.25, height=0.34, leg=0.14, head=0.18, ears="flop",
                           tail="up", period=0.3)),
    "Camel": ("quad", dict(color="#d2a86a", length=1.9, height=0.9, leg=1.1, head=0.28, snout="long", ears="point",
                           tail="long", hump=True, neck=0.45, period=0.9, jump=0.3)),
    "Horse": ("quad", dict(color="#8b5a3c", length=2.0, height=0.85, leg=1.0, head=0.28, snout="long", ears="mane",
                           mane="#3b2a22", tail="bushy", tail_color="#3b2a22", neck=0.5, period=0.7, jump=0.3)),
    "Pigeon": ("bird", dict(color="#8d97a8", head_color="#6f7a8c", belly="#b9c0cc", size=0.18, leg=0.14)),
    "Roster": ("bird", dict(color="#e2e0d6", belly="#f4f2ea", size=0.26, leg=0.22, comb="#d8343a", tail_color="#2f6b4a",
                            beak="#f2c14e")),
    "Snake": ("snake", dict(color="#6aa84f", pattern="#3e6e2e")),
}


def build(sprites, skeletons, templates, name, kind, layer="Other Level Background Items", model=None, animate=None):
    """A pavement element (or an animal road mover) of `kind` under the template name `name`. A location may
    give its own `model` (form, parameters) and `animate(skeleton, parameters)` to add or replace animations."""
    form, model = model or ANIMALS[kind]
    key = name.replace("Sidewalk.", "Swk.").replace("Subsidiary.", "Sub.")
    builder = {"quad": build_quadruped, "bird": build_bird, "snake": build_snake}[form]
    sk, size = builder(sprites, skeletons, key, model)
    if animate:
        animate(sk, model)
    skeletons.add(key, sk.record())
    template(templates, name, key, size, layer)
    w, h = size
    return sk, (-w / 2, 0, w / 2, h), None
