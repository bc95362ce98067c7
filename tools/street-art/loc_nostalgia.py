"""Nostalgia: its scenery (background, road, pavement) and its bystander."""

import random

from art import box, circle, ellipse, line, poly, rect, shade, use, sprite, group, alpha, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, FAR_CURB, PAVEMENT_BOTTOM, shifted, cloud, clouds_node, building,
                     road_shapes, pavement_shapes, lamp_post, sun, palm)


BYSTANDER = dict(scale=1.0, look=look(hair="#2a1a12", hair_style="curly", top="#7fc8c0", dress=True, lipstick=True,
                                        hat="bow", hat_color="#d8343a"))


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(9)
    sky = sprites.add("Nostalgia.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#e9c98f", outline=False,
                                                           gradient="#f6ead0")], pos_bg[1])))
    shapes = []
    blocks = [(-10.5, -7.6, 2.2, "#c98f6a"), (-7.6, -4.4, 2.8, "#b7a27a"), (-4.4, -1.2, 2.0, "#d4b48c"),
             (-1.2, 2.4, 3.1, "#a8735a"), (2.4, 5.2, 2.4, "#c7a57f"), (5.2, 8.0, 2.9, "#b48a67"), (8.0, 10.5, 2.1, "#cfae84")]
    for x0, x1, h, col in blocks:
        shapes += building(x0 + 0.05, x1 - 0.05, ROAD_TOP, ROAD_TOP + h, col, rng, cols=3, lit="#ffe7a8", dark="#6f6a5a",
                           trim=shade(col, 0.7))
    cx = 0.6  # a cinema with its marquee
    shapes += [box(cx - 1.4, ROAD_TOP + 1.1, cx + 1.4, ROAD_TOP + 1.6, "#d8343a", radius=0.06),
               box(cx - 1.25, ROAD_TOP + 1.17, cx + 1.25, ROAD_TOP + 1.53, "#f6ead0", outline=0.03)]
    shapes += [circle(cx - 1.3 + i * 0.2, ROAD_TOP + 1.65, 0.05, "#ffe98a", outline=0.02) for i in range(14)]
    town = sprites.add("Nostalgia.Town", sprite(shifted(shapes, pos_bg[1])))
    clouds = [sprites.add("Cloud.Sepia", cloud(0.9, "#fbf3e2"))]
    bg_children = [clouds_node(clouds, [(-4, 4.4, 0), (4.5, 4.1, 0)], pos_bg[1]),
                   node("Town", components=[sprite_renderer(town, "Default", -7)])]
    cobbles = road_shapes("#b9ab92", "#8f8270", "#6f665c", "#e6dcc6")
    for i in range(60):
        x = rng.uniform(-VIEW_X, VIEW_X)
        y = rng.uniform(ROAD_BOTTOM + 0.1, FAR_CURB - 0.2)
        cobbles.append(ellipse(x, y, 0.18, 0.07, "#7a7166", outline=False))
    road = sprites.add("Nostalgia.Road", sprite(shifted(cobbles, pos_road[1])))
    side = sprites.add("Nostalgia.Sidewalk", sprite(shifted(pavement_shapes("#9c8f7a", "#cdbfa5", "#b2a58c", 0.9)
                                                            + lamp_post(-7.5, ROAD_BOTTOM - 0.2, 0.8, "#2f2a24"),
                                                            pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])
