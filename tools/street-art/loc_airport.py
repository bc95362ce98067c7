"""Airport: its scenery (background, road, pavement) and its bystander."""

import random

from art import box, circle, ellipse, line, poly, rect, shade, use, sprite, group, alpha, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, FAR_CURB, PAVEMENT_BOTTOM, shifted, cloud, clouds_node, building,
                     road_shapes, pavement_shapes, lamp_post, sun, palm)


BYSTANDER = dict(scale=1.0, look=look(hair="#f2d36b", hair_style="ponytail", top="#2f8fd0", bottom="#2f3b59",
                                      bag="#7b4a2a", lipstick=True))


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    rng = random.Random(5)
    sky = sprites.add("Airport.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#7fc4ef", outline=False,
                                                         gradient="#dff3fc")], pos_bg[1])))
    shapes = [box(-VIEW_X, ROAD_TOP, VIEW_X, ROAD_TOP + 0.25, "#b9c2c9", outline=False)]
    shapes += [box(-9.0, ROAD_TOP + 0.2, 5.5, ROAD_TOP + 2.1, "#dfe6ec", gradient="#c3ced8"),
               box(-9.2, ROAD_TOP + 2.1, 5.7, ROAD_TOP + 2.35, "#8e9aa6")]
    for i in range(24):
        x = -8.85 + i * 0.6
        shapes.append(box(x, ROAD_TOP + 0.45, x + 0.5, ROAD_TOP + 1.9, "#6fb2dc", gradient="#3f86b8", outline=0.03))
    shapes += [box(6.6, ROAD_TOP, 7.3, ROAD_TOP + 3.3, "#cfd8df", gradient="#aab6c0"),
               poly([(6.2, ROAD_TOP + 3.3), (7.7, ROAD_TOP + 3.3), (7.5, ROAD_TOP + 4.0), (6.4, ROAD_TOP + 4.0)],
                    "#4f8fc0", gradient="#2f6b9a"),
               box(6.3, ROAD_TOP + 4.0, 7.6, ROAD_TOP + 4.15, "#8e9aa6"),
               line([(6.95, ROAD_TOP + 4.15), (6.95, ROAD_TOP + 4.6)], 0.05, INK)]
    plane = [ellipse(0, 0, 1.6, 0.28, "#ffffff", gradient="#d8dde2"),
             poly([(-0.2, 0), (0.4, 0), (-0.5, -0.9), (-0.8, -0.9)], "#d8dde2"),
             poly([(-1.2, 0.1), (-1.45, 0.1), (-1.7, 0.75), (-1.5, 0.75)], "#3f7fc9"),
             line([(0.6, 0.08), (1.2, 0.08)], 0.06, "#3f7fc9")] + \
        [circle(-0.8 + 0.25 * i, 0.06, 0.05, "#3f86b8", outline=False) for i in range(7)]
    shapes += [group(plane, (-3.0, 3.9), rotation=8, scale=0.9)]
    terminal = sprites.add("Airport.Terminal", sprite(shifted(shapes, pos_bg[1])))
    clouds = [sprites.add("Cloud.Small", cloud(0.7))]
    bg_children = [clouds_node(clouds, [(-6.5, 4.5, 0), (3.0, 4.1, 0), (8.0, 4.6, 0)], pos_bg[1]),
                   node("Terminal", components=[sprite_renderer(terminal, "Default", -8)])]
    road_sh = road_shapes("#c7ccd1", "#9aa1a8", "#55595f", "#ffd23a", dashed=False)
    road_sh += [box(x, -2.7, x + 0.5, -2.62, "#ffffff", outline=False) for x in range(-10, 11, 2)]
    road = sprites.add("Airport.Road", sprite(shifted(road_sh, pos_road[1])))
    side = sprites.add("Airport.Sidewalk", sprite(shifted(pavement_shapes("#9ea6ad", "#d5dadf", "#b6bdc3", 1.0),
                                                          pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])
