#pragma once

#include "platform/engine/Vec.h"

namespace engine {
class Transform;
}

namespace render {

// A 2D affine map  p' = (a*x + c*y + tx, b*x + d*y + ty). Drawing composes object,
// bone and shape placements with it before the camera maps the world to pixels.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    friend bool operator==(const Affine2&, const Affine2&) = default;

    static Affine2 Translate(engine::Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(engine::Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2 Rotate(float degrees);
    // Translate(position) * Rotate(degrees) * Scale(scale): how a transform places its content.
    static Affine2 Place(engine::Vec2 position, float degrees, engine::Vec2 scale);
    // The object's placement in the world, through all its parents.
    static Affine2 World(const engine::Transform& transform);

    engine::Vec2 Apply(engine::Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // Applies only the linear part (directions and offsets).
    engine::Vec2 ApplyVector(engine::Vec2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }
    float Determinant() const { return a * d - b * c; }
    // The identity when the map is singular (a zero scale hides the content anyway).
    Affine2 Inverse() const;
    // How much the map enlarges lengths, on average over directions.
    float MeanScale() const;

    friend Affine2 operator*(const Affine2& m, const Affine2& n);
};

}  // namespace render
