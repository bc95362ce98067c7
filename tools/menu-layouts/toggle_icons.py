"""The pictures of the settings switches, drawn so that a player who cannot tell red from
green still reads them: each switch shows its state by shape (the knob on the right with a
check mark and a bar when on, on the left with a cross and a ring when off), and each toggle
has an icon that names what it switches.

Written into content/sprites/ToggleIcons.json by gen.py."""
import math

DARK = "#3b2a1a"
WHITE = "#ffffff"

SWITCH = (160, 90)
KNOB_X = 35  # the knob's distance from the middle
KNOB_R = 36


def r1(v):
    return round(v, 1)


def arc(cx, cy, radius, a0, a1, steps=10):
    return [[r1(cx + radius * math.cos(math.radians(a0 + (a1 - a0) * i / steps))),
             r1(cy + radius * math.sin(math.radians(a0 + (a1 - a0) * i / steps)))]
            for i in range(steps + 1)]


def line(points, width, color=DARK):
    return {"type": "line", "points": points, "width": width, "color": color}


def switch(on):
    # The knob's check or cross is a picture of its own (mark()), laid over the knob: in a
    # right-to-left language the switch turns over, the mark only changes sides.
    track, bottom, edge = (("#6fd35b", "#3c9a32", "#1f5c1a") if on else
                           ("#e0605a", "#a8322d", "#6e1a12"))
    knob = KNOB_X if on else -KNOB_X
    free = -knob  # the other half of the track carries the I or O of a power switch
    shapes = [
        # The border as a larger shape below: a stroked outline spikes where the ends meet.
        {"type": "roundedRect", "size": list(SWITCH), "radius": 40, "color": edge},
        {"type": "roundedRect", "size": [SWITCH[0] - 8, SWITCH[1] - 8], "radius": 36,
         "color": track, "gradient": bottom},
        {"type": "circle", "center": [knob, 0], "radius": KNOB_R, "color": WHITE,
         "outline": {"width": 3, "color": edge}},
    ]
    if on:
        shapes.append({"type": "roundedRect", "center": [free, 0], "size": [9, 40], "radius": 4,
                       "color": WHITE})
    else:
        shapes.append({"type": "circle", "center": [free, 0], "radius": 15, "color": "#00000000",
                       "outline": {"width": 6, "color": WHITE}})
    return {"size": list(SWITCH), "shapes": shapes}


def mark(on):
    """The check (on) or cross (off) on the knob, in a box of the knob's size."""
    edge = "#1f5c1a" if on else "#6e1a12"
    if on:
        shapes = [line([[-16, 1], [-4, -12], [16, 13]], 9, edge)]
    else:
        d = 12
        shapes = [line([[-d, -d], [d, d]], 9, edge), line([[-d, d], [d, -d]], 9, edge)]
    return {"size": [2 * KNOB_R, 2 * KNOB_R], "shapes": shapes}


def icon(shapes):
    return {"size": [100, 100], "shapes": shapes}


def music():
    return icon([
        {"type": "ellipse", "center": [-24, -28], "radii": [16, 12], "color": DARK},
        {"type": "ellipse", "center": [24, -18], "radii": [16, 12], "color": DARK},
        line([[-10, -26], [-10, 34]], 7),
        line([[38, -16], [38, 44]], 7),
        {"type": "polygon", "points": [[-13, 40], [41, 50], [41, 34], [-13, 24]], "color": DARK},
    ])


def sounds():
    return icon([
        {"type": "polygon", "points": [[-44, -14], [-24, -14], [0, -36], [0, 36], [-24, 14],
                                        [-44, 14]], "color": DARK},
        line(arc(2, 0, 20, -45, 45, 6), 7),
        line(arc(2, 0, 36, -50, 50, 8), 7),
    ])


def vibration():
    zig = lambda x, s: [[x, -24], [x - 8 * s, -12], [x, 0], [x - 8 * s, 12], [x, 24]]
    return icon([
        {"type": "roundedRect", "size": [42, 74], "radius": 9, "color": DARK},
        {"type": "rect", "center": [0, 3], "size": [30, 50], "color": "#fff8e8"},
        line(zig(-32, 1), 6),
        line(zig(32, -1), 6),
    ])


def tap_to_toggle():
    # A finger tapping, with the ripples of the tap above its tip: one touch, not a hold.
    return icon([
        {"type": "roundedRect", "center": [-4, -4], "size": [20, 56], "radius": 10,
         "color": DARK},
        {"type": "roundedRect", "center": [8, -34], "size": [46, 34], "radius": 12,
         "color": DARK},
        line(arc(-4, 22, 16, 20, 160, 8), 6),
        line(arc(-4, 22, 30, 30, 150, 8), 6),
    ])


def reduced_motion():
    # A snail: everything goes slowly.
    spiral = [[r1(8 + (20 - 1.6 * i) * math.cos(math.radians(-30 * i))),
               r1(2 + (20 - 1.6 * i) * math.sin(math.radians(-30 * i)))] for i in range(12)]
    return icon([
        {"type": "roundedRect", "center": [-4, -30], "size": [84, 16], "radius": 8,
         "color": DARK},
        {"type": "circle", "center": [8, 2], "radius": 28, "color": DARK},
        line(spiral, 5, "#fff8e8"),
        line([[-38, -24], [-42, 10]], 5),
        line([[-30, -24], [-26, 8]], 5),
        {"type": "circle", "center": [-42, 12], "radius": 5, "color": DARK},
        {"type": "circle", "center": [-26, 10], "radius": 5, "color": DARK},
    ])


def sprites():
    return {
        "Toggle.SwitchOn": switch(True),
        "Toggle.SwitchOff": switch(False),
        "Toggle.Check": mark(True),
        "Toggle.Cross": mark(False),
        "Toggle.Music": music(),
        "Toggle.Sounds": sounds(),
        "Toggle.Vibration": vibration(),
        "Toggle.TapToToggle": tap_to_toggle(),
        "Toggle.ReducedMotion": reduced_motion(),
    }
