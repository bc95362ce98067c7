/*
 * Holds triangles as shared vertices plus three indices each; callers add vertices first and hand
 * the returned indices to Triangle.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Color.h"

namespace render {

struct MeshVertex {
    engine::Vec2 position;
    Color color;
};

// Coloured triangles: what shapes become before drawing.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Goes by indices: vertices that no triangle uses draw nothing, so such a mesh counts as
    // empty.
    bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t Add(engine::Vec2 position, Color color) {
        vertices.push_back({position, color});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
};

}  // namespace render
