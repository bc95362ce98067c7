#pragma once

#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Affine2.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shape.h"

namespace render {

// Turns vector shapes into coloured triangles. Curves get as many segments as their size
// on screen needs, and every edge gets a one-pixel fringe fading to transparent, so shapes
// look smooth without multisampling.
class ShapeTessellator {
public:
    // Appends `shape` placed by `place`; `pixelsPerUnit` is the on-screen size of one unit
    // of the space `place` maps into.
    static void Tessellate(const Shape& shape, const Affine2& place, float pixelsPerUnit,
                           Mesh& out);

    // The closed outline of a rect, rounded rect, circle or ellipse, counter-clockwise, in the
    // shape's own space; the polygon's points for a polygon; empty for lines and groups.
    static std::vector<engine::Vec2> Contour(const Shape& shape, float pixelsOnScreen);
    // Segments a full circle of that radius in pixels needs to look round.
    static int CircleSegments(float radiusPixels);
    // Triangles of a simple polygon (any winding), as index triples into `points`.
    static std::vector<std::uint32_t> Triangulate(const std::vector<engine::Vec2>& points);
};

}  // namespace render
