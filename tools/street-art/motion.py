"""Small moving pieces of scenery that several locations use: lamps that blink, flags that wave,
things that sway on a pivot, and smoke, dust or steam as particles. Each builder registers its
sprites and skeleton and returns the skeleton's name; the caller places it with a node."""

from art import sprite
from rig import Skeleton, keys, cycle, node


def blinker(sprites, skeletons, key, off_shapes, on_shapes, pattern, period):
    """A lamp shown lit during the (start, end) spans of `pattern` within every `period` seconds."""
    off = sprites.add(key + ".Off", sprite(off_shapes)) if off_shapes else None
    on = sprites.add(key + ".On", sprite(on_shapes))
    sk = Skeleton("blink")
    sk.bone("root")
    sk.bone("lit", "root")
    if off:
        sk.slot("off", "root", off)
    sk.slot("lit", "lit", on)
    frames = [(0, 0, 0)]
    for start, end in pattern:
        frames += [(start, 1, 1), (end, 0, 0)]
    frames.append((period, 0, 0))
    sk.animation("blink", {"lit": {"scale": keys(*frames, ease="stepped")}})
    skeletons.add(key, sk.record())
    return key


def waving_flag(sprites, skeletons, key, pole_shapes, strips, strip_width, top, period=1.2, swing=7):
    """A flag of vertical strips hung from a pole at height `top`; each strip is a bone on the one
    before, and a wave runs along them a quarter period apart."""
    sk = Skeleton("wave")
    sk.bone("root")
    sk.slot("pole", "root", sprites.add(key + ".Pole", sprite(pole_shapes)))
    parent = sk.bone("s0", "root", (0, top))
    anims = {}
    for i, shapes in enumerate(strips):
        bone = f"s{i}"
        if i:
            parent = sk.bone(bone, parent, (strip_width, 0))
        sk.slot(bone, bone, sprites.add(f"{key}.S{i}", sprite(shapes)))
        phase = [swing * (0.6 + 0.4 * i / len(strips)), -swing * (0.6 + 0.4 * i / len(strips))]
        anims[bone] = {"rotate": cycle(phase if i % 2 == 0 else phase[::-1], period)}
    sk.animation("wave", anims)
    skeletons.add(key, sk.record())
    return key


def swaying(sprites, skeletons, key, still_shapes, moving_shapes, pivot, amplitude, period, lean=0.0,
            stretch=0.0):
    """A still part (a trunk, a pole) and a part that swings on `pivot` (fronds, cloth, a sign)."""
    sk = Skeleton("sway")
    sk.bone("root")
    if still_shapes:
        sk.slot("still", "root", sprites.add(key + ".Still", sprite(still_shapes)))
    sk.bone("moving", "root", pivot)
    sk.slot("moving", "moving", sprites.add(key + ".Moving", sprite(moving_shapes)))
    anim = {"rotate": cycle([lean + amplitude, lean - amplitude], period)}
    if stretch:
        anim["scale"] = cycle([(1, 1), (1 + stretch, 1 - stretch)], period / 2)
    sk.animation("sway", {"moving": anim})
    skeletons.add(key, sk.record())
    return key


def particles(name, position, order, layer="Default", *, seed, rate, lifetime, speed, size, colors,
              direction=90, spread=25, radius=0.1, gravity=0.0, drag=0.3, grow=2.5, fade=0.0, sprite_name="Fx.Puff",
              max_particles=60):
    """A looping particle emitter as a scene node. Its own seed keeps the game's random numbers untouched."""
    return node(name, position=position, components=[{
        "type": "ParticleSystem", "sortingLayer": layer, "sortingOrder": order, "playOnAwake": True,
        "looping": True, "duration": 2, "emissionRate": rate, "startLifetime": list(lifetime),
        "startSpeed": list(speed), "startSize": list(size), "direction": direction, "spread": spread,
        "gravity": gravity, "drag": drag, "sizeOverLifetimeEnd": grow, "alphaOverLifetimeEnd": fade,
        "startColors": list(colors), "sprite": sprite_name, "shapeRadius": radius, "maxParticles": max_particles,
        "randomSeed": seed}])
