"""Airport: the terminal's glass front with its control tower, the drop-off road and the kerb, and the
airport's own animals and bystander. What moves: planes taking off and crossing high up, the
tower's rotating beacon and radar, a windsock, the departure board, a row of chasing approach
lights, a parked plane's blinking tail, the kerb's taxi sign and a luggage cart's amber beacon."""

import animals
import motion
import people
import retime
from art import box, circle, ellipse, line, poly, rect, shade, sprite, group, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import VIEW_X, ROAD_TOP, ROAD_BOTTOM, shifted, cloud, clouds_node, road_shapes, pavement_shapes

BG_ORDER = -8
ROAD_ORDER = -9  # the airport draws its road behind its background
PROPS_LAYER = "Other Level Background Items"
TOWER_X = 6.95


# ---------------------------------------------------------------- the bystander: a traveller


def coffee_cup():
    """A paper cup of coffee held in the front hand."""
    return sprite([poly([(0.0, -1.08), (0.26, -1.08), (0.3, -0.7), (-0.04, -0.7)], "#f4efe6", outline=0.035),
                   box(-0.02, -0.98, 0.28, -0.84, "#8a5a36", outline=0.02),
                   rect(0.13, -0.68, 0.38, 0.07, "#3b3f46", radius=0.03, outline=0.025)])


def suitcase():
    """A wheeled suitcase standing at her back, its handle pulled up."""
    return sprite([box(-1.25, 0.12, -0.55, 1.15, "#d8343a", gradient="#a82228", radius=0.1),
                   line([(-1.1, 0.3), (-1.1, 0.98)], 0.05, shade("#d8343a", 0.6)),
                   line([(-0.7, 0.3), (-0.7, 0.98)], 0.05, shade("#d8343a", 0.6)),
                   box(-1.25, 0.6, -0.55, 0.7, "#f2c230", outline=0.02),
                   line([(-1.02, 1.15), (-1.02, 1.75), (-0.78, 1.75), (-0.78, 1.15)], 0.06, "#3b3f46"),
                   circle(-1.12, 0.08, 0.08, "#2f2f36"), circle(-0.68, 0.08, 0.08, "#2f2f36")])


@retime.replacing("react_lose", people.react_animation)
def sipping(sk):
    """Idle while she waits: now and then a sip of coffee. Caught: she jumps, holds the coffee away at
    arm's length, pinches her nose with the other hand and shakes her head."""
    T = 5.0
    sk.animations.pop("idle", None)
    sk.animation("idle", {
        "torso": {"scale": cycle([(1, 1), (1.02, 1.03)], T / 2)},
        "head": {"rotate": keys((0, 0), (1.4, 0), (1.8, 8), (2.6, 8), (3.0, 0), (4.0, -3), (T, 0))},
        "armF": {"rotate": keys((0, 40), (1.4, 40), (1.8, 125), (2.6, 125), (3.0, 40), (T, 40))},
        "armB": {"rotate": cycle([-6, 3], T / 2)},
    })
    shake = [(0, 0), (0.15, -8)] + [(0.3 + 0.15 * i, 20 if i % 2 == 0 else 8) for i in range(8)] + [(1.9, 16)]
    sk.animation("react_lose", {
        "head": {"rotate": keys(*shake)},
        "torso": {"rotate": keys((0, 0), (0.15, -4), (0.4, 10), (1.9, 8))},
        "armF": {"rotate": keys((0, 40), (0.15, 120), (0.3, 95), (0.45, 112), (0.6, 100), (1.9, 105))},
        "armB": {"rotate": keys((0, 0), (0.35, 150), (1.9, 150))},
        "hips": {"translate": keys((0, 0, 0), (0.12, 0, 0.14), (0.3, -0.1, 0), (1.9, -0.14, 0))},
    }, play_times=1)
    sk.slot("suitcase", "root", "Airport.Suitcase")


BYSTANDER = dict(scale=1.0, look=look(hair="#f2d36b", hair_style="ponytail", top="#2f8fd0", bottom="#2f3b59",
                                      bag="#7b4a2a", lipstick=True), prop=coffee_cup(), react=sipping)


# ---------------------------------------------------------------- the pavement's animals


@retime.replacing("react")
def pigeon_startle(sk, model):
    """The pigeon bursts up with fast wing beats and flies off over the kerb."""
    flaps = [(0, 0)] + [(0.06 + 0.08 * i, 75 if i % 2 == 0 else -35) for i in range(12)] + [(1.05, 40)]
    sk.animation("react", {
        "body": {"translate": keys((0, 0, 0), (0.12, 0, -0.05), (0.45, 0.3, 0.7), (1.05, 1.1, 1.6)),
                 "rotate": keys((0, 0), (0.2, 20), (1.05, 12))},
        "root": {"scale": keys((0, 1, 1), (0.5, 1, 1), (1.05, 0.75, 0.75))},
        "wing": {"rotate": keys(*flaps)},
        "legF": {"rotate": keys((0, 0), (0.25, -60), (1.05, -60))},
        "legB": {"rotate": keys((0, 0), (0.25, -70), (1.05, -70))},
        "head": {"rotate": keys((0, 0), (0.2, 15), (1.05, 5))},
    }, play_times=1)


@retime.replacing("react")
def mouse_startle(sk, model):
    """The mouse freezes, rears up on its hind legs twitching its whiskers, then darts off."""
    sk.animation("react", {
        "body": {"rotate": keys((0, 0), (0.15, 45), (0.75, 45), (0.9, -10), (1.1, 0)),
                 "translate": keys((0, 0, 0), (0.15, -0.05, 0.1), (0.75, -0.05, 0.1), (0.9, 0.1, 0), (1.1, 0.8, 0))},
        "head": {"rotate": keys((0, 0), (0.15, -20), (0.25, -5), (0.35, -22), (0.45, -5), (0.55, -22), (0.65, -8),
                                (0.9, 0))},
        "tail": {"rotate": keys((0, 0), (0.15, -40), (0.75, -40), (1.1, 10))},
        "legFF": {"rotate": keys((0, 0), (0.15, 70), (0.75, 70), (0.9, -30), (1.0, 30), (1.1, 0))},
        "legFB": {"rotate": keys((0, 0), (0.15, 60), (0.75, 60), (0.9, 30), (1.0, -30), (1.1, 0))},
        "legBF": {"rotate": keys((0, 0), (0.15, -40), (0.75, -40), (0.9, 30), (1.0, -30), (1.1, 0))},
        "legBB": {"rotate": keys((0, 0), (0.15, -40), (0.75, -40), (0.9, -30), (1.0, 30), (1.1, 0))},
    }, play_times=1)


@retime.replacing("react")
def sniffer_dog(sk, model):
    """The sniffer dog in its vest: it sniffs the air at the player, barks twice and trots off."""
    sk.slot("vest", "body", "Airport.DogVest")
    sniff = [(0, 0)] + [(0.1 + 0.09 * i, -18 if i % 2 == 0 else -8) for i in range(6)]
    sk.animation("react", {
        "head": {"rotate": keys(*(sniff + [(0.75, 25), (0.85, 10), (1.0, 28), (1.1, 10), (1.3, 0)]))},
        "body": {"translate": keys((0, 0, 0), (0.6, 0, 0), (0.75, 0, 0.12), (0.85, 0, 0), (1.0, 0, 0.12), (1.1, 0, 0),
                                   (1.3, 0, 0)),
                 "scale": keys((0, 1, 1), (0.6, 1, 1), (0.75, 0.94, 1.08), (0.85, 1.04, 0.96), (1.0, 0.94, 1.08),
                               (1.1, 1, 1))},
        "tail": {"rotate": keys(*[(0.08 * i, 35 if i % 2 == 0 else -25) for i in range(16)] + [(1.3, 0)])},
        "legFF": {"rotate": keys((0, 0), (0.75, -20), (0.85, 0), (1.0, -20), (1.1, 0))},
        "legBF": {"rotate": keys((0, 0), (0.75, 15), (0.85, 0), (1.0, 15), (1.1, 0))},
    }, play_times=1)


def dog_vest():
    return sprite([box(-0.27, -0.14, 0.3, 0.16, "#ff7b1c", radius=0.06, outline=0.03),
                   box(-0.27, -0.02, 0.3, 0.03, "#eef2f4", outline=False),
                   rect(0.02, 0.09, 0.2, 0.07, "#1f2430", radius=0.02, outline=False)])


ELEMENTS = {"Pigeon": pigeon_startle, "Mouse": mouse_startle, "Dog": sniffer_dog}


def pavement(sprites, skeletons, templates, name, kind):
    return animals.build(sprites, skeletons, templates, name, kind, animate=ELEMENTS.get(kind))


# ---------------------------------------------------------------- the background


def plane_shapes(livery="#3f7fc9", body="#ffffff"):
    """An airliner facing right."""
    return [poly([(-0.9, 0.15), (-1.25, 0.15), (-1.6, 0.85), (-1.35, 0.85)], livery),
            ellipse(0, 0, 1.7, 0.3, body, gradient="#d8dde2"),
            poly([(1.45, 0.12), (1.75, 0.0), (1.45, -0.15)], body, outline=False),
            poly([(-0.2, -0.05), (0.4, -0.05), (-0.55, -0.85), (-0.85, -0.85)], "#d8dde2"),
            ellipse(0.05, -0.32, 0.32, 0.11, "#b9c0c8"),
            line([(-0.4, -0.02), (1.3, -0.02)], 0.06, livery)] + \
        [circle(-0.9 + 0.24 * i, 0.1, 0.05, "#3f86b8", outline=False) for i in range(9)] + \
        [poly([(1.25, 0.2), (1.5, 0.1), (1.45, 0.02), (1.22, 0.08)], "#3b4a5a", outline=False)]


def plane(sprites, skeletons, key, livery, path, period, size, lights=True):
    """A plane flying along `path` ((t, x, y, angle) keys) and waiting out the rest of `period`,
    its wingtip light and belly beacon blinking."""
    sk = Skeleton("fly")
    sk.bone("root")
    sk.bone("plane", "root", scale=size)
    sk.slot("plane", "plane", sprites.add(key + ".Body", sprite(plane_shapes(livery))))
    anims = {"plane": {"translate": keys(*[(t, x, y) for t, x, y, _ in path] + [(period, path[-1][1], path[-1][2])]),
                       "rotate": keys(*[(t, a) for t, _, _, a in path] + [(period, path[-1][3])])}}
    if lights:
        for bone, at, color, spans in (("strobe", (-0.65, -0.82), "#ffffff", [(0, 0.1), (0.3, 0.4)]),
                                       ("beacon", (0.1, -0.3), "#ff4a3d", [(0.6, 0.9)])):
            sk.bone(bone, "plane", at)
            sk.slot(bone, bone, sprites.add(f"{key}.{bone}", sprite([circle(0, 0, 0.14, color + "70", outline=False),
                                                                     circle(0, 0, 0.07, color, outline=False)])))
            frames = [(0, 0, 0)] + [f for s, e in spans for f in ((s, 1, 1), (e, 0, 0))] + [(1.2, 0, 0)]
            anims[bone] = {"scale": keys(*frames, ease="stepped")}
    sk.animation("fly", anims)
    skeletons.add(key, sk.record())
    return key


def terminal_shapes():
    """The terminal's glass front, its jet bridge and the tower's shaft."""
    shapes = [box(-VIEW_X, ROAD_TOP, VIEW_X, ROAD_TOP + 0.25, "#b9c2c9", outline=False),
              box(-9.0, ROAD_TOP + 0.2, 5.5, ROAD_TOP + 2.1, "#dfe6ec", gradient="#c3ced8"),
              box(-9.2, ROAD_TOP + 2.1, 5.7, ROAD_TOP + 2.35, "#8e9aa6")]
    for i in range(24):
        x = -8.85 + i * 0.6
        shapes.append(box(x, ROAD_TOP + 0.45, x + 0.5, ROAD_TOP + 1.9, "#6fb2dc", gradient="#3f86b8", outline=0.03))
        shapes.append(line([(x + 0.1, ROAD_TOP + 0.6), (x + 0.2, ROAD_TOP + 1.7)], 0.04, "#ffffff50"))
    # a sign over the entrance and its sliding doors
    shapes += [box(-3.0, ROAD_TOP + 0.2, -1.6, ROAD_TOP + 1.25, "#9fb6c8", outline=0.035),
               line([(-2.3, ROAD_TOP + 0.2), (-2.3, ROAD_TOP + 1.25)], 0.04, INK),
               box(-3.3, ROAD_TOP + 1.35, -1.3, ROAD_TOP + 1.75, "#2f3b59", radius=0.06, outline=0.035)]
    shapes += plane_icon(-2.9, ROAD_TOP + 1.55, 0.14)
    shapes += [box(-2.6 + 0.16 * k, ROAD_TOP + 1.5, -2.5 + 0.16 * k, ROAD_TOP + 1.6, "#f2f2f2", outline=False)
               for k in range(7)]
    # the tower's shaft and cab
    tx = TOWER_X
    shapes += [box(tx - 0.35, ROAD_TOP, tx + 0.35, ROAD_TOP + 3.3, "#cfd8df", gradient="#aab6c0"),
               poly([(tx - 0.75, ROAD_TOP + 3.3), (tx + 0.75, ROAD_TOP + 3.3), (tx + 0.55, ROAD_TOP + 4.0),
                     (tx - 0.55, ROAD_TOP + 4.0)], "#4f8fc0", gradient="#2f6b9a"),
               box(tx - 0.65, ROAD_TOP + 4.0, tx + 0.65, ROAD_TOP + 4.15, "#8e9aa6")]
    shapes += [line([(tx - 0.6 + 0.3 * k, ROAD_TOP + 3.35), (tx - 0.45 + 0.22 * k, ROAD_TOP + 3.95)], 0.03, "#2f6b9a")
               for k in range(5)]
    return shapes


def plane_icon(x, y, s):
    return [poly([(x - s, y - s * 0.15), (x + s, y - s * 0.15), (x + s * 1.2, y), (x + s, y + s * 0.15),
                   (x - s, y + s * 0.15)], "#f2c230", outline=False),
            poly([(x - s * 0.2, y), (x + s * 0.3, y), (x - s * 0.4, y + s * 0.9), (x - s * 0.6, y + s * 0.9)], "#f2c230",
                 outline=False),
            poly([(x - s * 0.2, y), (x + s * 0.3, y), (x - s * 0.4, y - s * 0.9), (x - s * 0.6, y - s * 0.9)], "#f2c230",
                 outline=False)]


def parked_tail():
    """The tail of a plane parked behind the terminal, over the roof."""
    return [poly([(2.2, ROAD_TOP + 2.35), (3.6, ROAD_TOP + 2.35), (3.35, ROAD_TOP + 3.5), (3.0, ROAD_TOP + 3.5)],
                 "#e2453c", gradient="#b8322b"),
            poly([(3.1, ROAD_TOP + 3.0), (3.5, ROAD_TOP + 3.0), (3.4, ROAD_TOP + 3.3), (3.2, ROAD_TOP + 3.3)], "#ffffff",
                 outline=False)]


def departure_board(sprites, skeletons):
    """Flights on the board change one row at a time: each row's text blinks off and on again."""
    sk = Skeleton("flip")
    sk.bone("root")
    sk.slot("frame", "root", sprites.add("Airport.Board", sprite([box(-0.9, -0.55, 0.9, 0.55, "#1f2430", radius=0.06),
                                                                  box(-0.8, 0.3, 0.8, 0.42, "#f2c230", outline=False)])))
    colors = ["#f2f2f2", "#7fe07f", "#f2f2f2", "#ff9a3a"]
    anims = {}
    for i, color in enumerate(colors):
        y = 0.15 - i * 0.2
        bone = sk.bone(f"row{i}", "root", (0, y))
        sk.slot(bone, bone, sprites.add(f"Airport.Board.Row{i}", sprite(
            [box(-0.78 + 0.12 * k, -0.05, -0.7 + 0.12 * k, 0.05, "#f2f2f2", outline=False) for k in range(5)] +
            [box(0.1 + 0.1 * k, -0.05, 0.17 + 0.1 * k, 0.05, color, outline=False) for k in range(6)])))
        t = 1.0 + 1.5 * i
        anims[bone] = {"scale": keys((0, 1, 1), (t, 1, 0.1), (t + 0.15, 1, 1), (t + 0.3, 1, 0.1), (t + 0.45, 1, 1),
                                     (7.0, 1, 1), ease="stepped")}
    sk.animation("flip", anims)
    skeletons.add("Airport.DepartureBoard", sk.record())
    return "Airport.DepartureBoard"


def tower_top(sprites, skeletons):
    """The tower's roof: a radar that turns (seen from the side it narrows and widens) and a
    beacon flashing white and green by turns."""
    sk = Skeleton("turn")
    sk.bone("root")
    sk.slot("mast", "root", sprites.add("Airport.Mast", sprite([line([(0, 0), (0, 0.45)], 0.05, INK)])))
    sk.bone("radar", "root", (0, 0.45))
    sk.slot("radar", "radar", sprites.add("Airport.Radar", sprite([
        poly(arc_points(0, 0.12, 0.45, 0.14, 180, 360, 10), "#e8edf1", outline=0.03),
        line([(0, -0.02), (0, 0.12)], 0.04, INK), box(0.3, 0.08, 0.42, 0.16, "#d8343a", outline=0.02)])))
    for bone, at, color in (("white", (-0.5, 0.06), "#ffffff"), ("green", (0.5, 0.06), "#5aff7a")):
        sk.bone(bone, "root", at)
        sk.slot(bone, bone, sprites.add(f"Airport.Beacon.{bone}", sprite([circle(0, 0, 0.2, color + "60", outline=False),
                                                                           circle(0, 0, 0.08, color, outline=0.02)])))
    T = 2.0
    sk.animation("turn", {
        "radar": {"scale": keys((0, 1, 1), (T / 2, -1, 1), (T, 1, 1), ease="linear")},
        "white": {"scale": keys((0, 1, 1), (0.25, 0, 0), (T, 0, 0), ease="stepped")},
        "green": {"scale": keys((0, 0, 0), (1.0, 1, 1), (1.25, 0, 0), (T, 0, 0), ease="stepped")},
    })
    skeletons.add("Airport.TowerTop", sk.record())
    return "Airport.TowerTop"


def windsock(sprites, skeletons):
    pole = [line([(0, 0), (0, 1.3)], 0.05, "#5a5a5a"), circle(0, 1.3, 0.05, "#5a5a5a", outline=False)]
    sock = [poly([(0, 0.12), (0.28, 0.1), (0.28, -0.1), (0, -0.12)], "#ff7b1c", outline=0.025),
            poly([(0.28, 0.1), (0.56, 0.08), (0.56, -0.08), (0.28, -0.1)], "#f4f4f0", outline=0.025),
            poly([(0.56, 0.08), (0.82, 0.06), (0.82, -0.06), (0.56, -0.08)], "#ff7b1c", outline=0.025)]
    return motion.swaying(sprites, skeletons, "Airport.Windsock", pole, sock, (0, 1.2), 8, 1.6, lean=-8, stretch=0.06)


def approach_lights(sprites, skeletons, x0, x1, count):
    """A row of lamps along the apron's edge whose flash runs from left to right."""
    sk = Skeleton("chase")
    sk.bone("root")
    lamp = sprites.add("Airport.Approach", sprite([circle(0, 0, 0.15, "#fff6b070", outline=False),
                                                  circle(0, 0, 0.06, "#fffbe0", outline=False)]))
    post = sprites.add("Airport.ApproachPost", sprite([box(-0.04, -0.12, 0.04, 0, "#5a5a5a", outline=False)]))
    T = 2.4
    anims = {}
    for i in range(count):
        x = x0 + (x1 - x0) * i / (count - 1)
        sk.slot(f"post{i}", "root", post, position=(x, 0))
        bone = sk.bone(f"lamp{i}", "root", (x, 0.02))
        sk.slot(bone, bone, lamp)
        t = 0.1 + 1.2 * i / count
        anims[bone] = {"scale": keys((0, 0.4, 0.4), (t, 1.3, 1.3), (t + 0.15, 0.4, 0.4), (T, 0.4, 0.4), ease="stepped")}
    sk.animation("chase", anims)
    skeletons.add("Airport.ApproachLights", sk.record())
    return "Airport.ApproachLights"


def passengers(sprites, skeletons):
    """Travellers walking along the hall behind the glass, seen as shadows, one pulling a case."""
    shade_c = "#2f3b5990"
    person = sprites.add("Airport.Passenger", sprite([circle(0, 0.86, 0.11, shade_c, outline=False),
                                                      box(-0.12, 0.32, 0.12, 0.74, shade_c, outline=False, radius=0.06),
                                                      box(-0.1, 0.0, -0.02, 0.34, shade_c, outline=False),
                                                      box(0.02, 0.0, 0.1, 0.34, shade_c, outline=False)]))
    case = sprites.add("Airport.PassengerCase", sprite([line([(0.1, 0.45), (-0.25, 0.3)], 0.03, shade_c),
                                                        box(-0.5, 0.0, -0.22, 0.34, shade_c, outline=False, radius=0.04)]))
    sk = Skeleton("walk")
    sk.bone("root")
    T = 40.0
    anims = {}
    for i, (start, speed, with_case) in enumerate(((-9.0, 0.55, True), (-3.5, 0.45, False), (1.5, 0.6, False))):
        bone = sk.bone(f"p{i}", "root")
        sk.slot(bone, bone, person)
        if with_case:
            sk.slot(bone + "case", bone, case)
        # each walks the hall's length and comes in again at its left end
        end = 5.3
        t_end = (end - start) / speed
        frames = [(0, start, 0), (t_end, end, 0), (t_end + 0.01, -9.0, 0),
                  (t_end + 0.01 + (start + 9.0) / speed, start, 0)]
        loop = frames[-1][0]
        anims[bone] = {"translate": keys(*[(t * T / loop, x, y) for t, x, y in frames], ease="linear")}
    sk.animation("walk", anims)
    skeletons.add("Airport.Passengers", sk.record())
    return "Airport.Passengers"


def background(sprites, skeletons, pos):
    dy = pos[1]
    sky = sprites.add("Airport.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#7fc4ef", outline=False,
                                                         gradient="#dff3fc")], dy)))
    tail = sprites.add("Airport.ParkedTail", sprite(shifted(parked_tail(), dy)))
    terminal = sprites.add("Airport.Terminal", sprite(shifted(terminal_shapes(), dy)))
    clouds = [sprites.add("Cloud.Small", cloud(0.7))]
    takeoff = plane(sprites, skeletons, "Airport.Takeoff", "#3f7fc9",
                    [(0, -12.5, 0.2, 4), (3.0, -6.5, 0.9, 10), (9.0, 6.0, 3.9, 14), (12.0, 12.5, 5.8, 15)], 20.0, 0.9)
    cruiser = plane(sprites, skeletons, "Airport.Cruiser", "#e2453c",
                    [(0, -11.0, 4.6, -2), (16.0, 11.0, 4.9, -2)], 30.0, 0.35, lights=False)
    tail_light = motion.blinker(sprites, skeletons, "Airport.TailLight", [], [circle(0, 0, 0.13, "#ff4a3d60", outline=False),
                                                                             circle(0, 0, 0.06, "#ff4a3d", outline=False)],
                                [(0, 0.2)], 1.5)
    children = [clouds_node(clouds, [(-6.5, 4.5, 0), (3.0, 4.1, 0), (8.0, 4.6, 0)], dy),
                node("Cruiser", position=(0, -dy), components=[skeleton_component(cruiser, "Default", BG_ORDER)]),
                node("Takeoff", position=(0, -dy), components=[skeleton_component(takeoff, "Default", BG_ORDER)]),
                node("ParkedTail", components=[sprite_renderer(tail, "Default", BG_ORDER)]),
                node("TailLight", position=(3.36, ROAD_TOP + 3.55 - dy),
                     components=[skeleton_component(tail_light, "Default", BG_ORDER)]),
                node("Terminal", components=[sprite_renderer(terminal, "Default", BG_ORDER)]),
                node("Passengers", position=(0, ROAD_TOP + 0.47 - dy),
                     components=[skeleton_component(passengers(sprites, skeletons), "Default", BG_ORDER)]),
                node("Board", position=(1.2, ROAD_TOP + 1.25 - dy),
                     components=[skeleton_component(departure_board(sprites, skeletons), "Default", BG_ORDER)]),
                node("TowerTop", position=(TOWER_X, ROAD_TOP + 4.15 - dy),
                     components=[skeleton_component(tower_top(sprites, skeletons), "Default", BG_ORDER)]),
                node("Windsock", position=(8.3, ROAD_TOP - dy),
                     components=[skeleton_component(windsock(sprites, skeletons), "Default", BG_ORDER)]),
                node("ApproachLights", position=(0, ROAD_TOP + 0.14 - dy),
                     components=[skeleton_component(approach_lights(sprites, skeletons, -10.2, 10.2, 18), "Default",
                                                    BG_ORDER)])]
    return sky, children


# ---------------------------------------------------------------- road and pavement


def road(sprites, pos):
    shapes = road_shapes("#c7ccd1", "#9aa1a8", "#55595f", "#ffd23a", dashed=False)
    shapes += [box(x, -2.7, x + 0.5, -2.62, "#ffffff", outline=False) for x in range(-10, 11, 2)]
    # a drop-off bay: hatched kerbside stripes
    shapes += [line([(x, -2.86), (x + 0.35, -2.5)], 0.06, "#ffd23a") for x in [2.0 + 0.45 * k for k in range(8)]]
    return sprites.add("Airport.Road", sprite(shifted(shapes, pos[1]))), []


def bollard(x, base):
    return [box(x - 0.1, base, x + 0.1, base + 0.6, "#3b4a5a", radius=0.05),
            box(x - 0.1, base + 0.38, x + 0.1, base + 0.46, "#f2c230", outline=False)]


def trolley_row(x, base):
    """Luggage trolleys pushed into one another, the front one's basket and handle in full."""
    shapes = []
    for k in range(3):
        dx = x + 0.22 * k
        frame = "#aab4bf" if k == 2 else "#8e9aa6"
        shapes += [circle(dx + 0.08, base + 0.08, 0.08, "#2f2f36"), circle(dx + 0.72, base + 0.08, 0.08, "#2f2f36"),
                   poly([(dx, base + 0.2), (dx + 0.8, base + 0.2), (dx + 0.78, base + 0.28), (dx + 0.02, base + 0.28)],
                        frame, outline=0.025),
                   line([(dx + 0.02, base + 0.28), (dx - 0.08, base + 1.05)], 0.05, frame),
                   line([(dx - 0.08, base + 1.05), (dx - 0.22, base + 1.12)], 0.07, "#3b3f46"),
                   poly([(dx + 0.05, base + 0.32), (dx + 0.45, base + 0.32), (dx + 0.42, base + 0.75), (dx - 0.01, base + 0.75)],
                        "#c9d2da80", outline=0.025)]
    return shapes


def taxi_sign(sprites, skeletons):
    """A kerbside sign pole whose taxi pictogram lights up now and then."""
    pole = [box(-0.05, 0, 0.05, 2.0, "#5a6370", outline=0.03), box(-0.45, 1.95, 0.45, 2.45, "#2f3b59", radius=0.06)]

    def cab(color, body):
        return [box(-0.3, 2.08, 0.3, 2.22, body, radius=0.04, outline=False),
                poly([(-0.18, 2.22), (0.14, 2.22), (0.06, 2.32), (-0.12, 2.32)], body, outline=False),
                box(-0.06, 2.33, 0.04, 2.37, body, outline=False),
                circle(-0.17, 2.07, 0.05, color, outline=False), circle(0.17, 2.07, 0.05, color, outline=False)]

    lit = [box(-0.4, 2.0, 0.4, 2.4, "#f2c230", radius=0.05, outline=False)] + cab("#f2c230", "#2f3b59")
    return motion.blinker(sprites, skeletons, "Airport.TaxiSign", pole + cab("#2f3b59", "#8e9aa6"), lit, [(0, 1.6)], 2.2)


def sidewalk(sprites, skeletons, pos):
    dy = pos[1]
    pave = sprites.add("Airport.Sidewalk", sprite(shifted(pavement_shapes("#9ea6ad", "#d5dadf", "#b6bdc3", 1.0), dy)))
    base = ROAD_BOTTOM - 0.2
    props = sprites.add("Airport.Props", sprite(shifted(
        bollard(0.7, base) + bollard(2.3, base) + bollard(6.9, base) + trolley_row(3.3, base) +
        [box(-6.9, base, -5.3, base + 0.1, "#5a6370", outline=0.03), box(-6.8, base + 0.45, -5.4, base + 0.55,
                                                                         "#3f7fc9", outline=0.03),
         box(-6.8, base + 0.1, -6.7, base + 0.45, "#5a6370", outline=False),
         box(-5.5, base + 0.1, -5.4, base + 0.45, "#5a6370", outline=False),
         box(-6.8, base + 0.6, -5.4, base + 1.05, "#3f7fc9", outline=0.03, radius=0.04)], dy)))
    beacon = motion.blinker(sprites, skeletons, "Airport.Beacon", [box(-0.1, 0, 0.1, 0.12, "#3b3f46", outline=0.02),
                                                                   poly(arc_points(0, 0.12, 0.09, 0.12, 0, 180, 8),
                                                                        "#b8701f", outline=0.02)],
                            [circle(0, 0.17, 0.22, "#ffb02a60", outline=False),
                             poly(arc_points(0, 0.12, 0.09, 0.12, 0, 180, 8), "#ffb02a", outline=0.02)],
                            [(0, 0.3), (0.6, 0.9)], 1.2)
    return pave, [node("Props", components=[sprite_renderer(props, PROPS_LAYER, -5)]),
                  node("TaxiSign", position=(4.9, base - dy), components=[skeleton_component(taxi_sign(sprites, skeletons),
                                                                                             PROPS_LAYER, -5)]),
                  node("Beacon", position=(2.3, base + 0.6 - dy), components=[skeleton_component(beacon, PROPS_LAYER,
                                                                                                 -5)])]


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    sprites.add("Airport.Suitcase", suitcase())
    sprites.add("Airport.DogVest", dog_vest())
    return background(sprites, skeletons, pos_bg), road(sprites, pos_road), sidewalk(sprites, skeletons, pos_side)
