/*
 * Builds 2D placements and combines them. In a product the right-hand map applies first, so World
 * puts each parent to the left of its child and recurses until a transform has no parent.
 */
#include "platform/render/Affine2.h"

#include <cmath>
#include <numbers>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace render {

Affine2 Affine2::Rotate(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2 Affine2::Place(engine::Vec2 position, float degrees, engine::Vec2 scale) {
    Affine2 m = Rotate(degrees);
    // Scaling the columns makes the scale act before the rotation: with 90 degrees and scale (2,
    // 1), the point (1, 0) goes to (0, 2).
    m.a *= scale.x;
    m.b *= scale.x;
    m.c *= scale.y;
    m.d *= scale.y;
    m.tx = position.x;
    m.ty = position.y;
    return m;
}

Affine2 Affine2::World(const engine::Transform& transform) {
    const Affine2 local = Place(transform.localPosition.xy(), transform.localRotation,
                                {transform.localScale.x, transform.localScale.y});
    const engine::Transform* parent = transform.parent();
    return parent ? World(*parent) * local : local;
}

Affine2 Affine2::Inverse() const {
    const float det = Determinant();
    if (det == 0 || !std::isfinite(det)) return {};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new translation is the old one sent through the inverted linear part and negated: scale
    // 2 with tx 4 gives -2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

float Affine2::MeanScale() const {
    // Scales 2 and 8 give 4; the absolute value lets mirrored maps through.
    return std::sqrt(std::fabs(Determinant()));
}

Affine2 operator*(const Affine2& m, const Affine2& n) {
    return {m.a * n.a + m.c * n.b, m.b * n.a + m.d * n.b,          m.a * n.c + m.c * n.d,
            m.b * n.c + m.d * n.d, m.a * n.tx + m.c * n.ty + m.tx, m.b * n.tx + m.d * n.ty + m.ty};
}

}  // namespace render
