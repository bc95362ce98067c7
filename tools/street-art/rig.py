"""Skeleton and template records."""

from art import r3, pt


class Skeleton:
    def __init__(self, default_animation="", fade=0.2):
        self.bones = []
        self.slots = []
        self.animations = {}
        self.default = default_animation
        self.fade = fade

    def bone(self, name, parent=None, position=(0, 0), rotation=0.0, scale=None):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        if position != (0, 0):
            b["position"] = pt(position)
        if rotation:
            b["rotation"] = r3(rotation)
        if scale is not None:
            b["scale"] = pt(scale) if isinstance(scale, tuple) else r3(scale)
        self.bones.append(b)
        return name

    def slot(self, name, bone, sprite, position=(0, 0), rotation=0.0, scale=None):
        s = {"name": name, "bone": bone, "sprite": sprite}
        if position != (0, 0):
            s["position"] = pt(position)
        if rotation:
            s["rotation"] = r3(rotation)
        if scale is not None:
            s["scale"] = pt(scale) if isinstance(scale, tuple) else r3(scale)
        self.slots.append(s)

    def animation(self, name, bones, play_times=0, duration=None, fade=None):
        a = {"bones": bones}
        if play_times:
            a["playTimes"] = play_times
        if duration is not None:
            a["duration"] = r3(duration)
        if fade is not None:
            a["fadeInTime"] = r3(fade)
        self.animations[name] = a

    def record(self):
        r = {"bones": self.bones, "slots": self.slots, "animations": self.animations}
        if self.default:
            r["defaultAnimation"] = self.default
        r["fadeInTime"] = r3(self.fade)
        return r


def keys(*frames, ease="smooth"):
    """[[t, values..., ease], ...] with the ease on every key but the last."""
    out = []
    for i, f in enumerate(frames):
        k = [r3(v) for v in f]
        if ease and i < len(frames) - 1:
            k.append(ease)
        out.append(k)
    return out


def cycle(values, duration, ease="smooth"):
    """A looping timeline through the given values (one number or a pair each), evenly spaced."""
    n = len(values)
    frames = []
    for i, v in enumerate(list(values) + [values[0]]):
        t = duration * i / n
        frames.append((t,) + (tuple(v) if isinstance(v, (tuple, list)) else (v,)))
    return keys(*frames, ease=ease)


def node(name=None, components=None, children=None, position=None, scale=None, active=None,
         rotation=None, template=None):
    n = {}
    if name:
        n["name"] = name
    if template:
        n["template"] = template
    if position is not None:
        n["position"] = pt(position) if len(position) == 2 else [r3(v) for v in position]
    if rotation:
        n["rotation"] = r3(rotation)
    if scale is not None:
        n["scale"] = pt(scale) if isinstance(scale, tuple) else r3(scale)
    if active is not None:
        n["active"] = active
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def sprite_renderer(sprite, layer="Default", order=0):
    return {"type": "SpriteRenderer", "sprite": sprite, "sortingLayer": layer, "sortingOrder": order}


def skeleton_component(skeleton, layer="Default", order=0, animation=None):
    c = {"type": "SkeletonAnimation", "skeleton": skeleton, "sortingLayer": layer,
         "sortingOrder": order}
    if animation:
        c["animation"] = animation
    return c


# A walker or animal on a road lane keeps to the lane's near side, a little in front of the
# cars' wheels, so a car that overtakes it passes behind it instead of through it.
ROAD_WALKER_NEAR_SIDE = -0.35


def road_walker(collider, skeleton):
    """A road mover that walks: its collider on the object, its drawing on the near side."""
    return node(components=[collider], children=[node("Body", components=[skeleton],
                                                      position=(0, ROAD_WALKER_NEAR_SIDE))])


def box_collider(w, h, offset=(0, 0)):
    c = {"type": "BoxCollider2D", "size": pt((w, h))}
    if offset != (0, 0):
        c["offset"] = pt(offset)
    return c


def pose_shapes(skeleton, only=None):
    """The skeleton's pictures in its setup pose, as sprite shapes: for icons of the drawings.
    Setup poses here turn no bone, so each bone is an offset and a scale."""
    placed = {}
    for b in skeleton.bones:
        px, py, ps = placed[b["parent"]] if "parent" in b else (0.0, 0.0, 1.0)
        x, y = b.get("position", (0, 0))
        s = b.get("scale", 1.0)
        s = s[0] if isinstance(s, list) else s
        placed[b["name"]] = (px + x * ps, py + y * ps, ps * s)
    shapes = []
    for slot in skeleton.slots:
        if only and slot["name"] not in only:
            continue
        x, y, s = placed[slot["bone"]]
        sx, sy = slot.get("position", (0, 0))
        scale = slot.get("scale", 1.0)
        scale = scale[0] if isinstance(scale, list) else scale
        shape = {"type": "sprite", "sprite": slot["sprite"], "position": pt((x + sx * s, y + sy * s))}
        if s * scale != 1.0:
            shape["scale"] = r3(s * scale)
        shapes.append(shape)
    return shapes


def icon(skeleton, box, only=None):
    """A 2:1 task icon of the drawing that fills `box` (x0, y0, x1, y1) in its own space."""
    x0, y0, x1, y1 = box
    k = 0.92 * min(2.0 / (x1 - x0), 1.0 / (y1 - y0))
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    return {"size": [2.0, 1.0], "pivot": [0.5, 0.5],
            "shapes": [{"type": "group", "shapes": pose_shapes(skeleton, only), "position": pt((-cx * k, -cy * k)),
                        "scale": r3(k)}]}
