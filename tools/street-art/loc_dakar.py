"""Dakar: its scenery (background, road, pavement) and its bystander."""

import random

from art import box, circle, ellipse, line, poly, rect, shade, use, sprite, group, alpha, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, FAR_CURB, PAVEMENT_BOTTOM, shifted, cloud, clouds_node, building,
                     road_shapes, pavement_shapes, lamp_post, sun, palm)


BYSTANDER = dict(scale=1.0, look=look(skin="dark", hair="#1f1a17", hair_style="short", top="#e5a52a", bottom="#e5a52a",
                                    dress=True, shoes="#7b4a2a", hat="cap", hat_color="#3f9b5a"))


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(3)
    sky = sprites.add("Dakar.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP - 0.5, VIEW_X, 5.9, "#f2b65e", outline=False,
                                                       gradient="#fde6bb")] + sun(5.5, 3.6, 0.8, "#fff3c4"), pos_bg[1])))
    houses = []
    x = -VIEW_X
    while x < VIEW_X:
        w = rng.uniform(1.6, 2.6)
        h = rng.uniform(1.0, 1.9)
        col = rng.choice(["#d9a066", "#e8bf85", "#c98a55", "#e3b27a"])
        houses += [box(x, ROAD_TOP, x + w, ROAD_TOP + h, col, gradient=shade(col, 0.85)),
                   box(x - 0.05, ROAD_TOP + h, x + w + 0.05, ROAD_TOP + h + 0.12, shade(col, 0.75))]
        houses += [box(x + 0.3, ROAD_TOP + 0.4, x + 0.65, ROAD_TOP + 0.85, "#5b8fb0", outline=0.03),
                   box(x + w - 0.75, ROAD_TOP, x + w - 0.35, ROAD_TOP + 0.8, "#7b4a2a", outline=0.03, radius=0.05)]
        if rng.random() < 0.5:
            houses += palm(x + w + 0.1, ROAD_TOP, rng.uniform(1.8, 2.6))
        x += w + rng.uniform(0.2, 0.7)
    town = sprites.add("Dakar.Town", sprite(shifted(houses, pos_bg[1])))
    clouds = [sprites.add("Cloud.Warm", cloud(0.9, "#fff6e6"))]
    bg_children = [clouds_node(clouds, [(-5, 4.3, 0), (2, 4.0, 0)], pos_bg[1]),
                   node("Town", components=[sprite_renderer(town, "Default", -8)])]
    road = sprites.add("Dakar.Road", sprite(shifted(road_shapes("#d8bf91", "#b89a6c", "#8c7a66", "#f4ead2"), pos_road[1])))
    side = sprites.add("Dakar.Sidewalk", sprite(shifted(pavement_shapes("#c9a978", "#e6cd9c", "#cdb184", 1.8),
                                                        pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])
