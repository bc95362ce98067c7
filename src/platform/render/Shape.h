#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"

namespace render {

enum class ShapeKind { Group, Rect, RoundedRect, Circle, Ellipse, Polygon, Line };

// One vector shape of a picture. Closed shapes are filled with `color` (top to
// `gradientBottom` when that is set) and may carry an outline; a line is a stroke of
// `width` through its points. A group places its children with position, rotation and
// scale, so pictures are built from parts and parts are reused.
struct Shape {
    ShapeKind kind = ShapeKind::Group;
    Color color;
    std::optional<Color> gradientBottom;

    engine::Vec2 center;               // rect, rounded rect, circle, ellipse
    engine::Vec2 size;                 // rect, rounded rect: full width and height
    float radius = 0;                  // circle; corner radius of a rounded rect
    engine::Vec2 radii;                // ellipse
    std::vector<engine::Vec2> points;  // polygon corners (either winding), line points
    float width = 0;                   // line width
    bool closed = false;               // a line that returns to its first point

    float outlineWidth = 0;  // closed shapes: outline centred on the edge
    Color outlineColor{0, 0, 0, 255};

    engine::Vec2 position;  // group placement
    float rotation = 0;     // degrees, counter-clockwise
    engine::Vec2 scale{1, 1};
    std::vector<Shape> children;
};

}  // namespace render
