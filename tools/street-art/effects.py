"""Fart and stealth-fart effects as particle templates: a root system with child systems, and
the systems that take the special item's colours listed for tinting."""

import math

from art import circle, ellipse, line, poly, sprite, shade, arc_points, group
from rig import node

LAYER = "Effects"
TINT_DEFAULT = ["#ffd633", "#8cbf1a"]  # the first special item, until the street tints it


def sprites_for_effects(sprites):
    sprites.add("Fx.Puff", sprite([circle(x, y, r, "#ffffff", outline=False) for x, y, r in
                                   ((-0.2, -0.05, 0.28), (0.15, 0.1, 0.32), (0.25, -0.15, 0.22), (-0.05, 0.2, 0.24),
                                    (0.0, -0.12, 0.3))] + [circle(0.1, 0.12, 0.12, "#ffffffff", outline=False)]))
    sprites.add("Fx.PuffOutlined", sprite([group([circle(x, y, r, "#f2f2f2", outline=0.05) for x, y, r in
                                                  ((-0.2, -0.05, 0.28), (0.15, 0.1, 0.32), (0.25, -0.15, 0.22),
                                                   (-0.05, 0.2, 0.24))] + [circle(0.05, 0.02, 0.3, "#ffffff", outline=False)])]))
    sprites.add("Fx.Ring", sprite([circle(0, 0, 0.45, "#ffffff40", outline=False),
                                   line(arc_points(0, 0, 0.45, 0.45, 0, 360, 24), 0.08, "#ffffff", closed=True),
                                   ellipse(-0.15, 0.18, 0.12, 0.07, "#ffffffc0", outline=False)]))
    sprites.add("Fx.Star", sprite([poly([(0, 0.5), (0.12, 0.12), (0.5, 0), (0.12, -0.12), (0, -0.5), (-0.12, -0.12),
                                         (-0.5, 0), (-0.12, 0.12)], "#ffffff", outline=False)]))
    wave = [(0.12 * math.sin(i * 0.9), -0.5 + i * 0.1) for i in range(11)]
    sprites.add("Fx.Stink", sprite([line(wave, 0.09, "#ffffff"), line([(x + 0.3, y) for x, y in wave], 0.07, "#ffffff")]))
    sprites.add("Fx.Heart", sprite([circle(-0.16, 0.1, 0.2, "#ffffff", outline=False),
                                    circle(0.16, 0.1, 0.2, "#ffffff", outline=False),
                                    poly([(-0.35, 0.02), (0.35, 0.02), (0, -0.4)], "#ffffff", outline=False)]))
    sprites.add("Fx.Wisp", sprite([line(arc_points(0, 0, 0.4, 0.18, 180, 360, 10), 0.08, "#ffffff"),
                                   line(arc_points(0.5, 0.05, 0.3, 0.12, 0, 180, 8), 0.06, "#ffffff")]))


def system(name, **settings):
    """One particle system object; `children` are further system objects."""
    children = settings.pop("children", [])
    position = settings.pop("position", None)
    base = {"type": "ParticleSystem", "sortingLayer": LAYER, "sortingOrder": settings.pop("order", 0),
            "playOnAwake": False, "looping": True, "worldSpace": True}
    base.update(settings)
    return node(name, components=[base], children=children, position=position)


def puffs(name, direction=195, rate=16, size=(0.22, 0.4), grow=2.6, speed=(1.2, 2.0), life=(0.8, 1.3),
          colors=None, sprite_name="Fx.Puff", spread=40, rise=-0.7, alpha_end=0.0, order=0, seed=0, **extra):
    return system(name, emissionRate=rate, startSize=list(size), sizeOverLifetimeEnd=grow, startSpeed=list(speed),
                  startLifetime=list(life), startColors=colors or TINT_DEFAULT, sprite=sprite_name, direction=direction,
                  spread=spread, gravity=rise, drag=1.4, alphaOverLifetimeEnd=alpha_end, startRotation=[0, 360],
                  order=order, randomSeed=seed, **extra)


FART_EFFECTS = {
    # name: (root system, children, names of the systems to tint)
    "Fart1": lambda: (puffs("Fart1", seed=101), []),
    "Fart2": lambda: (puffs("Fart2", rate=22, size=(0.35, 0.6), grow=3.0, seed=102),
                      [puffs("Bubbles", rate=10, size=(0.08, 0.16), grow=1.5, speed=(1.5, 2.6), sprite_name="Fx.Ring",
                             order=1, seed=103)]),
    "Fart3": lambda: (puffs("Fart3", direction=165, rate=12, seed=104),
                      [puffs("Lower", direction=225, rate=12, seed=105, order=1)]),
    "Fart4": lambda: (puffs("Fart4", rate=14, seed=106),
                      [puffs("Stink", direction=160, rate=4, size=(0.3, 0.45), grow=1.2, speed=(0.4, 0.8), life=(1.2, 1.8),
                             colors=["#6b7a2a", "#4f5a20"], sprite_name="Fx.Stink", spread=30, rise=-0.9, order=1,
                             seed=107)]),
    "Fart5": lambda: (puffs("Fart5", rate=26, size=(0.1, 0.28), grow=1.4, speed=(1.0, 2.2), sprite_name="Fx.Ring",
                            rise=-1.2, seed=108), []),
    "Fart6": lambda: (puffs("Fart6", rate=14, seed=109),
                      [puffs("Sparkles", rate=10, size=(0.1, 0.2), grow=0.3, speed=(1.5, 2.8), colors=["#fff3a0", "#ffd23a"],
                             sprite_name="Fx.Star", rise=-0.2, order=1, seed=110)]),
    "Fart7": lambda: (system("Fart7", emissionRate=40, startSize=[0.12, 0.2], sizeOverLifetimeEnd=3.2,
                             startSpeed=[3.5, 4.8], startLifetime=[0.45, 0.7], startColors=TINT_DEFAULT, sprite="Fx.Puff",
                             direction=190, spread=10, gravity=-0.4, drag=2.2, alphaOverLifetimeEnd=0, randomSeed=111),
                      [puffs("Cloud", rate=8, size=(0.3, 0.45), grow=2.2, speed=(0.6, 1.0), seed=112, order=1)]),
    # stands turned by 280 degrees: emits along its own "down", which points back and a little down
    "Fart8": lambda: (system("Fart8", emissionRate=36, startSize=[0.2, 0.34], sizeOverLifetimeEnd=0.2,
                             startSpeed=[3.0, 4.0], startLifetime=[0.25, 0.4], startColors=["#fff2a8", "#ff8a2a"],
                             direction=270, spread=14, gravity=0, drag=1.0, alphaOverLifetimeEnd=0.2, randomSeed=113,
                             order=1),
                      [puffs("Smoke", direction=270, rate=18, size=(0.25, 0.4), grow=2.8, speed=(1.8, 2.6), seed=114)]),
}
TINTED = {"Fart1": [""], "Fart2": ["", "Bubbles"], "Fart3": ["", "Lower"], "Fart4": [""], "Fart5": [""],
          "Fart6": [""], "Fart7": ["", "Cloud"], "Fart8": ["Smoke"]}  # "" is the effect itself

GREY = ["#e8ecf0a0", "#c7cfd8a0"]
STEALTH_EFFECTS = {
    "StealthFart1": lambda: (puffs("StealthFart1", rate=8, size=(0.15, 0.25), grow=2.2, speed=(0.5, 0.9), life=(0.8, 1.2),
                                   colors=GREY, seed=201), []),
    "StealthFart2": lambda: (puffs("StealthFart2", rate=14, size=(0.06, 0.12), grow=0.2, speed=(0.6, 1.2),
                                   colors=["#ffffffc0", "#d7e9ffc0"], sprite_name="Fx.Star", rise=-0.3, seed=202), []),
    "StealthFart3": lambda: (puffs("StealthFart3", rate=9, size=(0.2, 0.3), grow=2.5, speed=(0.4, 0.7), life=(1.0, 1.6),
                                   colors=["#d8c8f0a0", "#b8a8e0a0"], seed=203), []),
    "StealthFart4": lambda: (puffs("StealthFart4", rate=10, size=(0.08, 0.16), grow=1.6, speed=(0.6, 1.0),
                                   colors=["#ffffffa0", "#e0f0ffa0"], sprite_name="Fx.Ring", rise=-0.8, seed=204), []),
    "StealthFart5": lambda: (puffs("StealthFart5", direction=150, rate=5, size=(0.3, 0.4), grow=1.4, speed=(0.3, 0.5),
                                   life=(1.2, 1.6), colors=["#ffffff90", "#e6f2ff90"], sprite_name="Fx.Wisp", spread=25,
                                   rise=-0.6, seed=205), []),
    "StealthFart6": lambda: (puffs("StealthFart6", direction=270, rate=16, size=(0.08, 0.14), grow=2.0, speed=(1.6, 2.2),
                                   life=(0.5, 0.8), colors=GREY, spread=8, rise=-0.2, seed=206), []),
}


def build_all(sprites, templates, with_container):
    sprites_for_effects(sprites)
    for table, prefix in ((FART_EFFECTS, "Effect."), (STEALTH_EFFECTS, "Effect.")):
        for kind, make in table.items():
            root, children = make()
            record = dict(root)
            record.pop("name", None)
            if children:
                record["children"] = children
            if with_container and kind in TINTED:
                record["components"] = record["components"] + [
                    {"type": "ParticlesContainer", "particleSystems": TINTED[kind]}]
            templates.add(prefix + kind, record)


def parfume():
    return {"type": "ParticleSystem", "sortingLayer": LAYER, "sortingOrder": 2, "playOnAwake": False, "looping": True,
            "worldSpace": True, "emissionRate": 9, "startSize": [0.14, 0.26], "sizeOverLifetimeEnd": 0.6,
            "startSpeed": [0.6, 1.2], "startLifetime": [1.0, 1.6], "startColors": ["#ff8fc8", "#ff5fa0"],
            "sprite": "Fx.Heart", "direction": 90, "spread": 70, "gravity": -0.3, "drag": 0.5,
            "alphaOverLifetimeEnd": 0, "shapeRadius": 0.3, "randomSeed": 301}
