/*
 * Tests a point by carrying it into the box's own space, so the object's placement needs no
 * separate handling; points on the edge count as inside.
 */
#include "platform/render/BoxCollider2D.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/render/Affine2.h"

namespace render {

bool BoxCollider2D::OverlapPoint(engine::Vec2 world) const {
    const engine::Vec2 local = Affine2::World(transform()).Inverse().Apply(world) - offset;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

}  // namespace render
