/*
 * Cuts a mesh one triangle at a time and rebuilds what remains as new triangles. Each input
 * triangle gets its own output vertices, even where neighbours shared them before.
 */
#include "platform/render/MeshClip.h"

#include <vector>

namespace render {

Mesh MeshClip::KeepBelow(const Mesh& mesh, engine::Vec2 normal, float limit) {
    Mesh out;
    // Zero or below is the kept side. The normal need not have length 1, as long as `limit` is in
    // the same scale.
    auto side = [&](const MeshVertex& v) {
        return v.position.x * normal.x + v.position.y * normal.y - limit;
    };
    auto between = [](const MeshVertex& a, const MeshVertex& b, float da, float db) {
        // Used only for ends on different sides, so the divisor is not zero: da = -1 and db = 3
        // give t = 0.25.
        const float t = da / (da - db);
        return MeshVertex{a.position + (b.position - a.position) * t,
                          Color::Lerp(a.color, b.color, t)};
    };
    std::vector<MeshVertex> poly;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex tri[3] = {mesh.vertices[mesh.indices[i]],
                                   mesh.vertices[mesh.indices[i + 1]],
                                   mesh.vertices[mesh.indices[i + 2]]};
        poly.clear();
        for (int k = 0; k < 3; ++k) {
            const MeshVertex& a = tri[k];
            const MeshVertex& b = tri[(k + 1) % 3];
            const float da = side(a), db = side(b);
            if (da <= 0) poly.push_back(a);
            if ((da <= 0) != (db <= 0)) poly.push_back(between(a, b, da, db));
        }
        if (poly.size() < 3) continue;
        const auto base = static_cast<std::uint32_t>(out.vertices.size());
        out.vertices.insert(out.vertices.end(), poly.begin(), poly.end());
        // One cut leaves three or four corners, in order around a convex shape, so a fan fills it:
        // four give 0-1-2 and 0-2-3.
        for (std::uint32_t k = 1; k + 1 < poly.size(); ++k)
            out.Triangle(base, base + k, base + k + 1);
    }
    return out;
}

}  // namespace render
