#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/engine/Vec.h"
#include "platform/render/Mesh.h"
#include "platform/render/Shape.h"

namespace render {

struct Affine2;

// A picture asset. Pictures are vector shapes, so the game ships no picture files. The
// shapes are given around the pivot: the picture's box runs from -pivot * size to
// (1 - pivot) * size, and `size` is its native size (world units for sprite renderers,
// canvas units for interface images).
struct Sprite {
    Sprite() = default;
    Sprite(std::string spriteName)
        : name(std::move(spriteName)) {}  // NOLINT: a name alone is a blank picture

    std::string name;
    Shape shape;
    engine::Vec2 size{1, 1};
    engine::Vec2 pivot{0.5f, 0.5f};

    engine::Vec2 BoxMin() const { return {-pivot.x * size.x, -pivot.y * size.y}; }
    engine::Vec2 BoxMax() const { return {(1 - pivot.x) * size.x, (1 - pivot.y) * size.y}; }

    // The shapes as triangles in the sprite's space, fine enough for drawing with that many
    // pixels per unit along x and y. Kept per power of two of each, so a picture is
    // tessellated again only when its size on screen changes a lot.
    const Mesh& MeshFor(engine::Vec2 pixelsPerUnit) const;
    // Pixels per unit along x and y of a mapping to the screen.
    static engine::Vec2 PixelScale(const Affine2& toScreen);

private:
    mutable std::map<std::pair<int, int>, Mesh> meshes_;
};

}  // namespace render
