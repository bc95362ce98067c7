"""People: the player's characters, the bystanders and the pedestrians of the road, all as
skeletons built from one parametric body facing right."""

from art import box, circle, ellipse, line, poly, rect, shade, sprite, INK, arc_points
from rig import Skeleton, keys, cycle, node, skeleton_component, box_collider, road_walker

SKIN = {"light": "#f6d0b1", "tan": "#e0ac7e", "brown": "#a86b43", "dark": "#6e4327"}


def look(**kw):
    """A person's look with defaults: body sizes, colours and accessories."""
    d = dict(skin="light", hair="#6b3f22", hair_style="short", top="#3f7fc9", bottom="#2f3b59",
             shoes="#3a2a22", dress=False, belly=0.0, height=1.0, width=1.0, beard=None, glasses=False,
             hat=None, hat_color="#c23b3b", sleeves=None, collar=None, tie=None, lipstick=False, bag=None,
             mystery=False)
    d.update(kw)
    d["skin_c"] = SKIN.get(d["skin"], d["skin"])
    d["sleeves"] = d["sleeves"] or d["top"]
    return d


def dims(p):
    h = p["height"]
    return dict(leg=1.05 * h, torso=1.08 * h, arm=0.98 * h, head=0.62, hip_w=0.78 * p["width"],
                chest_w=0.82 * p["width"])


def leg_sprite(p, back):
    d = dims(p)
    if p["mystery"]:
        return sprite([box(-0.16, -d["leg"], 0.16, 0.05, "#2e2a3a", radius=0.1)])
    pants = shade(p["bottom"], 0.8 if back else 1.0)
    shapes = []
    if p["dress"]:
        shapes.append(box(-0.1, -d["leg"] + 0.12, 0.1, 0, shade(p["skin_c"], 0.9 if back else 1.0), outline=True))
    else:
        shapes.append(box(-0.16, -d["leg"] + 0.12, 0.16, 0.05, pants, outline=True, radius=0.06))
    shoe = shade(p["shoes"], 0.8 if back else 1.0)
    shapes.append(poly([(-0.16, -d["leg"]), (0.32, -d["leg"]), (0.3, -d["leg"] + 0.12), (0.12, -d["leg"] + 0.22),
                        (-0.16, -d["leg"] + 0.2)], shoe))
    shapes.append(line([(-0.14, -d["leg"] + 0.03), (0.3, -d["leg"] + 0.03)], 0.05, shade(shoe, 1.5)))
    return sprite(shapes)


def arm_sprite(p, back):
    d = dims(p)
    a = d["arm"]
    sleeve = shade(p["sleeves"], 0.82 if back else 1.0)
    skin = shade(p["skin_c"], 0.88 if back else 1.0)
    shapes = [box(-0.12, -a + 0.12, 0.12, 0.05, skin, radius=0.1),
              box(-0.16, -a * 0.45, 0.16, 0.14, sleeve, radius=0.14),
              circle(0.0, -a + 0.06, 0.17, skin)]
    if p["mystery"]:
        shapes = [box(-0.14, -a + 0.1, 0.14, 0.1, "#2e2a3a", radius=0.13)]
    return sprite(shapes)


def torso_sprite(p):
    d = dims(p)
    t = d["torso"]
    hw, cw = d["hip_w"] / 2, d["chest_w"] / 2
    top = p["top"]
    shapes = []
    if p["dress"]:
        hem = -0.45 * p["height"]
        shapes.append(poly([(-hw - 0.22, hem), (hw + 0.25, hem), (hw + 0.02, 0.15), (cw, t - 0.1),
                            (cw - 0.12, t), (-cw + 0.1, t), (-cw, t - 0.1), (-hw - 0.02, 0.15)], top,
                           gradient=shade(top, 0.8)))
        shapes.append(line([(-hw + 0.02, 0.18), (hw, 0.18)], 0.06, shade(top, 0.65)))
    else:
        shapes.append(box(-hw, -0.12, hw, 0.25, p["bottom"], radius=0.08))
        belly = p["belly"]
        body = [(-hw, 0.1), (hw + belly * 0.25, 0.1)] + \
            [(x + hw * 0.0, y) for x, y in arc_points(hw - 0.05, t * 0.42, 0.05 + belly, t * 0.38, -70, 70, 8)] + \
            [(cw - 0.1, t), (-cw + 0.08, t), (-cw, t - 0.12)]
        shapes.append(poly(body, top, gradient=shade(top, 0.8)))
        shapes.append(line([(-hw + 0.02, 0.12), (hw + belly * 0.2, 0.12)], 0.06, shade(p["bottom"], 0.6)))
    if p["collar"]:
        shapes.append(poly([(-0.12, t), (0.18, t), (0.05, t - 0.28)], p["collar"], outline=0.03))
    if p["tie"]:
        shapes.append(poly([(0.03, t - 0.05), (0.1, t - 0.05), (0.13, t * 0.35), (0.06, t * 0.28), (0.0, t * 0.35)],
                           p["tie"], outline=0.03))
    if p["bag"]:
        shapes.append(line([(-cw + 0.1, t - 0.05), (hw - 0.05, 0.35)], 0.07, shade(p["bag"], 0.7)))
        shapes.append(box(hw - 0.25, 0.05, hw + 0.2, 0.45, p["bag"], radius=0.06))
    if p["mystery"]:
        shapes = [box(-hw, -0.12, hw, t, "#2e2a3a", radius=0.15)]
    return sprite(shapes)


def hair_back_sprite(p):
    r = dims(p)["head"]
    c = p["hair"]
    s = p["hair_style"]
    if s == "long":
        return sprite([poly([(-r - 0.08, r * 1.1), (-r - 0.2, -r * 0.9), (-r * 0.1, -r * 1.1), (r * 0.4, r * 0.4)], c,
                            gradient=shade(c, 0.8))])
    if s == "ponytail":
        return sprite([ellipse(-r - 0.15, r * 0.7, 0.22, 0.42, c, gradient=shade(c, 0.8))])
    if s == "bun":
        return sprite([circle(-r * 0.55, r * 1.85, 0.26, c)])
    if s == "curly":
        return sprite([circle(x, y, 0.26, c) for x, y in ((-r, r * 0.5), (-r * 0.9, r * 1.4), (-r * 0.2, r * 1.9),
                                                          (r * 0.6, r * 1.7), (-r * 1.05, r * -0.2))])
    return sprite([circle(0, r, 0.02, c, outline=False)])


def head_sprite(p):
    r = dims(p)["head"]
    cy = r
    skin = p["skin_c"]
    c = p["hair"]
    shapes = [rect(0.02, 0.05, 0.22, 0.2, shade(skin, 0.9), outline=True),  # neck
              circle(0.04, cy, r, skin),
              ellipse(-r * 0.55, cy - 0.02, 0.1, 0.14, shade(skin, 0.9), outline=0.035)]  # ear
    if p["mystery"]:
        return sprite([circle(0.04, cy, r, "#2e2a3a"),
                       line([(-0.1, cy + 0.2), (0.05, cy + 0.3), (0.18, cy + 0.18), (0.06, cy + 0.02), (0.06, cy - 0.1)],
                            0.09, "#ffd84a"),
                       circle(0.06, cy - 0.26, 0.06, "#ffd84a", outline=False)])
    s = p["hair_style"]
    if s in ("short", "long", "ponytail", "bun", "curly", "spiky"):
        cap = arc_points(0.04, cy, r + 0.06, r + 0.06, 20, 200, 14)
        fringe = [(r * 0.9, cy + r * 0.5), (r * 0.3, cy + r * 0.68), (-r * 0.2, cy + r * 0.5), (-r * 0.75, cy + r * 0.05)]
        shapes.append(poly(cap + fringe, c, gradient=shade(c, 0.85)))
        if s == "spiky":
            for i in range(5):
                x = -r * 0.7 + i * r * 0.35
                shapes.append(poly([(x - 0.1, cy + r * 0.8), (x + 0.05, cy + r * 1.45), (x + 0.16, cy + r * 0.8)], c))
    elif s == "bald":
        shapes.append(poly(arc_points(0.04, cy, r + 0.03, r * 0.8, 120, 200, 8) + [(-r * 0.6, cy)], c))
    # face, looking right: dark oval eyes with a shine, brows, a button nose and a smile
    brow = shade(c, 0.7)
    shapes += [ellipse(r * 0.28, cy + 0.1, 0.075, 0.11, INK, outline=False),
               circle(r * 0.3, cy + 0.14, 0.025, "#ffffff", outline=False),
               ellipse(r * 0.72, cy + 0.1, 0.07, 0.1, INK, outline=False),
               circle(r * 0.74, cy + 0.14, 0.022, "#ffffff", outline=False),
               line([(r * 0.12, cy + 0.27), (r * 0.4, cy + 0.3)], 0.05, brow),
               line([(r * 0.6, cy + 0.29), (r * 0.86, cy + 0.26)], 0.05, brow),
               ellipse(r * 0.98, cy - 0.04, 0.1, 0.08, shade(skin, 0.85), outline=0.03),
               ellipse(r * 0.15, cy - 0.12, 0.1, 0.06, "#ff9a9a60", outline=False),
               line(arc_points(r * 0.55, cy - 0.12, 0.2, 0.12, 200, 340, 8), 0.055,
                    "#b8323f" if p["lipstick"] else shade(skin, 0.45))]
    if p["beard"]:
        shapes.append(poly(arc_points(0.1, cy - 0.05, r * 0.92, r * 0.85, 195, 345, 10) +
                           [(r * 0.85, cy - 0.12), (r * 0.3, cy - 0.22), (-r * 0.5, cy - 0.1)], p["beard"]))
        shapes.append(line(arc_points(r * 0.55, cy - 0.14, 0.16, 0.08, 200, 340, 6), 0.05, shade(skin, 0.5)))
    if p["glasses"]:
        shapes += [circle(r * 0.28, cy + 0.1, 0.16, "#ffffff30", outline=0.04),
                   circle(r * 0.72, cy + 0.1, 0.14, "#ffffff30", outline=0.04),
                   line([(r * 0.44, cy + 0.12), (r * 0.58, cy + 0.12)], 0.04, INK)]
    hat = p["hat"]
    if hat == "cap":
        shapes += [poly(arc_points(0.04, cy + 0.05, r + 0.05, r * 0.9, 0, 180, 12), p["hat_color"]),
                   poly([(r * 0.3, cy + 0.12), (r * 1.35, cy + 0.08), (r * 1.3, cy + 0.16), (r * 0.3, cy + 0.22)],
                        shade(p["hat_color"], 0.8))]
    elif hat == "hat":
        shapes += [ellipse(0.04, cy + r * 0.75, r * 1.35, 0.1, shade(p["hat_color"], 0.8)),
                   box(-r * 0.65, cy + r * 0.75, r * 0.72, cy + r * 1.45, p["hat_color"], radius=0.08)]
    elif hat == "beanie":
        shapes += [poly(arc_points(0.04, cy + 0.1, r + 0.06, r * 1.0, 0, 180, 12), p["hat_color"]),
                   circle(0.04, cy + r * 1.12, 0.12, shade(p["hat_color"], 1.3))]
    elif hat == "bow":
        shapes += [poly([(-r * 0.2, cy + r * 0.95), (-r * 0.6, cy + r * 1.25), (-r * 0.6, cy + r * 0.7)], p["hat_color"]),
                   poly([(-r * 0.2, cy + r * 0.95), (r * 0.2, cy + r * 1.3), (r * 0.25, cy + r * 0.75)], p["hat_color"]),
                   circle(-r * 0.2, cy + r * 0.97, 0.07, shade(p["hat_color"], 0.7))]
    return sprite(shapes)


def build_rig(sprites, key, p, base_scale=1.0):
    """Sprites and skeleton bones of one person; returns the skeleton (without animations)."""
    d = dims(p)
    parts = {
        "legB": sprites.add(key + ".LegB", leg_sprite(p, True)),
        "legF": sprites.add(key + ".LegF", leg_sprite(p, False)),
        "armB": sprites.add(key + ".ArmB", arm_sprite(p, True)),
        "armF": sprites.add(key + ".ArmF", arm_sprite(p, False)),
        "torso": sprites.add(key + ".Torso", torso_sprite(p)),
        "hairBack": sprites.add(key + ".HairBack", hair_back_sprite(p)),
        "head": sprites.add(key + ".Head", head_sprite(p)),
    }
    sk = Skeleton("idle")
    sk.bone("root", scale=base_scale if base_scale != 1.0 else None)
    sk.bone("hips", "root", (0, d["leg"]))
    sk.bone("torso", "hips")
    sk.bone("head", "torso", (0.02, d["torso"] - 0.02))
    sk.bone("armB", "torso", (-0.12, d["torso"] - 0.15))
    sk.bone("armF", "torso", (0.1, d["torso"] - 0.15))
    sk.bone("legB", "hips", (-0.12, 0.02))
    sk.bone("legF", "hips", (0.12, 0.02))
    for slot, bone in (("armB", "armB"), ("legB", "legB"), ("legF", "legF"), ("torso", "torso"),
                       ("hairBack", "head"), ("head", "head"), ("armF", "armF")):
        sk.slot(slot, bone, parts[slot])
    return sk


def idle_animation(sk):
    T = 2.4
    sk.animation("idle", {
        "torso": {"scale": cycle([(1, 1), (1.02, 1.03)], T)},
        "head": {"rotate": cycle([0, -4, 0, 3], T)},
        "armF": {"rotate": cycle([6, -2], T)},
        "armB": {"rotate": cycle([-6, 3], T)},
    })


def win_animation(sk):
    sk.animation("win", {
        "hips": {"translate": keys((0, 0, 0), (0.2, 0, -0.18), (0.45, 0, 0.75), (0.75, 0, 0), (0.9, 0, -0.08),
                                   (1.1, 0, 0))},
        "legF": {"rotate": keys((0, 0), (0.2, 15), (0.45, 35), (0.75, 0), (1.1, 0))},
        "legB": {"rotate": keys((0, 0), (0.2, -10), (0.45, -30), (0.75, 0), (1.1, 0))},
        "armF": {"rotate": keys((0, 0), (0.2, -20), (0.45, 175), (1.1, 160), (1.4, 178), (1.7, 165))},
        "armB": {"rotate": keys((0, 0), (0.2, 20), (0.45, -178), (1.1, -162), (1.4, -178), (1.7, -165))},
        "head": {"rotate": keys((0, 0), (0.45, 12), (1.7, 8))},
    }, play_times=1)


def lose_animation(sk):
    sk.animation("lose", {
        "torso": {"rotate": keys((0, 0), (0.5, -12), (1.2, -10))},
        "head": {"rotate": keys((0, 0), (0.5, -22), (0.8, -18), (1.0, -24), (1.2, -20))},
        "armF": {"rotate": keys((0, 0), (0.5, 135), (1.2, 140))},
        "armB": {"rotate": keys((0, 0), (0.5, 20), (1.2, 15))},
        "hips": {"translate": keys((0, 0, 0), (0.5, 0, -0.08), (1.2, 0, -0.06))},
    }, play_times=1)


def react_animation(sk):
    """The bystander smells it: turns away, pinches the nose and fans the air."""
    fan = [(0, 0)] + [(0.3 + 0.2 * i, 70 if i % 2 == 0 else 30) for i in range(7)] + [(1.8, 45)]
    sk.animation("react_lose", {
        "head": {"rotate": keys((0, 0), (0.25, 18), (0.45, 10), (0.65, 18), (0.85, 10), (1.8, 14))},
        "torso": {"rotate": keys((0, 0), (0.3, 8), (1.8, 6))},
        "armF": {"rotate": keys((0, 0), (0.3, 150), (1.8, 150))},
        "armB": {"rotate": keys(*fan)},
        "hips": {"translate": keys((0, 0, 0), (0.3, -0.12, 0), (1.8, -0.12, 0))},
    }, play_times=1)


def walk_animation(sk, period=0.8, wobble=0.0):
    sk.animation("walk", {
        "legF": {"rotate": cycle([28, -28], period)},
        "legB": {"rotate": cycle([-28, 28], period)},
        "armF": {"rotate": cycle([-24, 24], period)},
        "armB": {"rotate": cycle([24, -24], period)},
        "hips": {"translate": cycle([(0, 0), (0, 0.06)] * 2, period)},
        "torso": {"rotate": cycle([wobble, -wobble], period * 2) if wobble else cycle([2, 2], period)},
    })
    sk.default = "walk"


def character_template(templates, name, skeleton_key, p, scale_fix=1.0, parfume=None, outline=False,
                       layer="Characters"):
    d = dims(p)
    children = [node("FartPoint", position=(-0.38 * scale_fix, (d["leg"] + 0.08) * scale_fix))]
    if parfume:
        children.append(node("Parfume", components=[parfume], position=(0.3 * scale_fix, (d["leg"] + d["torso"]) * scale_fix),
                             active=False))
    comps = [skeleton_component(skeleton_key, layer)]
    if outline:
        comps.append({"type": "OutlineHighlight", "enabled": False})
    templates.add(name, node(components=comps, children=children))


def build_character(sprites, skeletons, templates, name, p, scale_fix=1.0, parfume=None):
    key = name.replace("Character.", "Chr.")
    sk = build_rig(sprites, key, p, scale_fix)
    idle_animation(sk)
    win_animation(sk)
    lose_animation(sk)
    skeletons.add(key, sk.record())
    character_template(templates, name, key, p, scale_fix, parfume)
    return sk


def build_bystander(sprites, skeletons, templates, name, p, scale_fix=1.0, prop=None, react=None):
    """A bystander; `react` is a location's own builder of its "react_lose" (and may add more animations)."""
    key = name.replace("Reaction.", "Rea.")
    sk = build_rig(sprites, key, p, scale_fix)
    if prop:
        sk.slot("prop", "armF", sprites.add(key + ".Prop", prop))
    idle_animation(sk)
    (react or react_animation)(sk)
    skeletons.add(key, sk.record())
    character_template(templates, name, key, p, scale_fix, outline=True)


def build_walker(sprites, skeletons, templates, name, p, scale=0.55, extra=None, wobble=0.0,
                 extra_at=(0.95, 0)):
    """A person walking a road lane; `extra` is a sprite pushed ahead (a cart, a trolley)."""
    key = name.replace("Subsidiary.", "Sub.")
    sk = build_rig(sprites, key, p, scale)
    if extra:
        sk.bone("extra", "root", extra_at)
        sk.slot("extra", "extra", sprites.add(key + ".Extra", extra))
    walk_animation(sk, wobble=wobble)
    idle_animation(sk)
    skeletons.add(key, sk.record())
    d = dims(p)
    height = (d["leg"] + d["torso"] + 2 * d["head"]) * scale
    width = (1.0 + (1.6 if extra else 0)) * scale
    templates.add(name, road_walker(box_collider(width, height, (0.4 * scale if extra else 0, height / 2)),
                                    skeleton_component(key, "Second Layer Vehicles")))
    top = (d["leg"] - 0.1) * scale
    return sk, (-0.75 * scale, top, 0.75 * scale, height + 0.05 * scale), {"torso", "head", "hairBack", "armF", "armB"}


def shopping_cart():
    return sprite([poly([(-0.1, 1.3), (1.1, 1.3), (1.0, 0.55), (0.05, 0.55)], "#c9ced6", outline=0.04)] +
                  [line([(x, 1.3), (x - 0.02, 0.55)], 0.03, "#7d848c") for x in (0.3, 0.55, 0.8)] +
                  [line([(-0.1, 1.3), (-0.35, 1.55)], 0.06, INK),
                   box(0.15, 1.0, 0.5, 1.45, "#8d6e4f", outline=0.03), circle(0.75, 1.35, 0.2, "#d0543f", outline=0.03),
                   circle(0.15, 0.15, 0.13, "#2f2f36"), circle(0.9, 0.15, 0.13, "#2f2f36"),
                   line([(0.05, 0.55), (0.15, 0.15)], 0.04, "#7d848c"), line([(1.0, 0.55), (0.9, 0.15)], 0.04, "#7d848c")])


def luggage_trolley():
    return sprite([box(0.0, 0.15, 1.2, 0.3, "#7d848c"), line([(0.0, 0.3), (-0.2, 1.3)], 0.07, INK),
                   box(0.1, 0.3, 0.6, 0.95, "#3f7fc9", radius=0.05), box(0.6, 0.3, 1.15, 0.75, "#d0543f", radius=0.05),
                   box(0.2, 0.95, 0.9, 1.25, "#58a55c", radius=0.05),
                   circle(0.15, 0.1, 0.1, "#2f2f36"), circle(1.05, 0.1, 0.1, "#2f2f36")])


def skateboard():
    return sprite([rect(0.0, 0.22, 1.5, 0.1, "#d0543f", radius=0.05), circle(-0.5, 0.1, 0.1, "#f2c14e"),
                   circle(0.5, 0.1, 0.1, "#f2c14e")])


def newspaper():
    return sprite([poly([(-0.05, -0.85), (0.75, -0.75), (0.7, -0.1), (-0.1, -0.25)], "#f1efe6", outline=0.035)] +
                  [line([(0.05, -0.35 - 0.1 * i), (0.6, -0.25 - 0.1 * i)], 0.03, "#8a8a8a") for i in range(4)])
