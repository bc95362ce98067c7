#include "platform/render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Affine2.h"
#include "platform/render/ShapeTessellator.h"

namespace render {

namespace {
int Bucket(float pixels) {
    return pixels > 0 && std::isfinite(pixels)
               ? std::clamp(static_cast<int>(std::ceil(std::log2(pixels))), -30, 30)
               : -30;
}
}  // namespace

engine::Vec2 Sprite::PixelScale(const Affine2& m) {
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

const Mesh& Sprite::MeshFor(engine::Vec2 pixelsPerUnit) const {
    const std::pair<int, int> key{Bucket(pixelsPerUnit.x), Bucket(pixelsPerUnit.y)};
    auto [it, added] = meshes_.try_emplace(key);
    if (added) {
        // Tessellated in pixel-sized units so edges get a one-pixel fringe on both axes,
        // then brought back to the sprite's units.
        const engine::Vec2 scale{std::ldexp(1.0f, key.first), std::ldexp(1.0f, key.second)};
        ShapeTessellator::Tessellate(shape, Affine2::Scale(scale), 1, it->second);
        for (auto& v : it->second.vertices)
            v.position = {v.position.x / scale.x, v.position.y / scale.y};
    }
    return it->second;
}

}  // namespace render
