"""Village: its scenery (background, road, pavement) and its bystander."""

import random

from art import box, circle, ellipse, line, poly, rect, shade, use, sprite, group, alpha, INK, arc_points
from people import look
from rig import Skeleton, keys, cycle, node, sprite_renderer, skeleton_component
from scenery import (VIEW_X, ROAD_TOP, ROAD_BOTTOM, FAR_CURB, PAVEMENT_BOTTOM, shifted, cloud, clouds_node, building,
                     road_shapes, pavement_shapes, lamp_post, sun, palm)


BYSTANDER = dict(scale=1.18, look=look(hair="#dcdcdc", hair_style="bun", dress=True, top="#5f9a45", height=0.9,
                                       hat="hat", hat_color="#c2a052"))


def scenery(sprites, skeletons, pos_bg, pos_road, pos_side):
    sky = sprites.add("Village.Sky", sprite(shifted([box(-VIEW_X, ROAD_TOP, VIEW_X, 5.9, "#92d2f4", outline=False,
                                                         gradient="#e3f6fd")] + sun(-6.0, 3.8, 0.7, "#fff3b0"), pos_bg[1])))
    # hills as upper halves only: nothing of the background may reach below the road's top
    shapes = [poly(arc_points(-4.5, ROAD_TOP, 7.5, 1.8, 0, 180, 24), "#8fcf6a", outline=False),
              poly(arc_points(5.0, ROAD_TOP, 8.0, 1.5, 0, 180, 24), "#7cc25a", outline=False),
              box(-VIEW_X, ROAD_TOP, VIEW_X, ROAD_TOP + 0.6, "#86c763", outline=False)]
    bx = 2.2  # a red barn
    shapes += [box(bx - 1.2, ROAD_TOP + 0.3, bx + 1.2, ROAD_TOP + 1.8, "#c2412f", gradient="#9a3023"),
               poly([(bx - 1.35, ROAD_TOP + 1.8), (bx + 1.35, ROAD_TOP + 1.8), (bx, ROAD_TOP + 2.7)], "#8a2b20"),
               box(bx - 0.45, ROAD_TOP + 0.3, bx + 0.45, ROAD_TOP + 1.3, "#f1e6d0"),
               line([(bx - 0.45, ROAD_TOP + 0.3), (bx + 0.45, ROAD_TOP + 1.3)], 0.06, "#c2412f"),
               line([(bx + 0.45, ROAD_TOP + 0.3), (bx - 0.45, ROAD_TOP + 1.3)], 0.06, "#c2412f")]
    for i in range(22):  # a fence along the road
        x = -VIEW_X + 0.3 + i * 1.0
        shapes.append(box(x - 0.05, ROAD_TOP, x + 0.05, ROAD_TOP + 0.55, "#a37b52", outline=0.025))
    shapes += [box(-VIEW_X, ROAD_TOP + 0.3, VIEW_X, ROAD_TOP + 0.38, "#a37b52", outline=0.025),
               box(-VIEW_X, ROAD_TOP + 0.45, VIEW_X, ROAD_TOP + 0.53, "#a37b52", outline=0.025)]
    wx = -5.5
    shapes += [poly([(wx - 0.35, ROAD_TOP + 0.3), (wx + 0.35, ROAD_TOP + 0.3), (wx + 0.15, ROAD_TOP + 2.6),
                     (wx - 0.15, ROAD_TOP + 2.6)], "#e8e0c8", gradient="#c8c0a8")]
    farm = sprites.add("Village.Farm", sprite(shifted(shapes, pos_bg[1])))
    blades = sprites.add("Village.Blades", sprite([group([box(-0.06, 0, 0.06, 1.3, "#f4efe2", outline=0.03),
                                                          box(0.06, 0.3, 0.3, 1.25, "#d9cfb5", outline=0.03)], rotation=a)
                                                   for a in (0, 90, 180, 270)] + [circle(0, 0, 0.12, "#7a5230")]))
    sk = Skeleton("turn")
    sk.bone("root")
    sk.slot("blades", "root", blades)
    sk.animation("turn", {"root": {"rotate": keys((0, 0), (6, -360), ease="linear")}})
    skeletons.add("Village.Windmill", sk.record())
    clouds = [sprites.add("Cloud.Round", cloud(1.1))]
    bg_children = [clouds_node(clouds, [(-2, 4.4, 0), (5.5, 4.0, 0)], pos_bg[1]),
                   node("Farm", components=[sprite_renderer(farm, "Default", -7)]),
                   node("Windmill", position=(wx, ROAD_TOP + 2.6 - pos_bg[1]),
                        components=[skeleton_component("Village.Windmill", "Default", -7)])]
    road = sprites.add("Village.Road", sprite(shifted(road_shapes("#86c763", "#6fa852", "#9a7650", "#b89670",
                                                                  far_curb=True), pos_road[1])))
    grass = pavement_shapes("#6fa852", "#8fcf6a", "#7ab95a", 3.0)
    grass += [poly([(x, -3.2), (x + 0.05, -3.0), (x + 0.1, -3.2)], "#5f9a45", outline=False) for x in range(-10, 11)]
    side = sprites.add("Village.Sidewalk", sprite(shifted(grass, pos_side[1])))
    return (sky, bg_children), (road, []), (side, [])
