/*
 * Builds a frame as flat arrays, with batches that record the drawing order. Both mesh calls go
 * through Append and differ only in how a vertex gets its colour. Text goes to its own array, and
 * its batch ends the current run of triangles.
 */
#include "platform/render/DrawList.h"

namespace render {

// Empties the drawn content only; the clear colour and the viewport keep their values.
void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    texts.clear();
}

// Only the last batch can grow: joining an earlier one would draw the triangles before any text
// added since. The reference is valid until `batches` changes.
DrawBatch& DrawList::TriangleBatch() {
    if (batches.empty() || batches.back().kind != DrawBatch::Kind::Triangles) {
        DrawBatch batch;
        batch.firstIndex = static_cast<std::uint32_t>(indices.size());
        batches.push_back(batch);
    }
    return batches.back();
}

template <class ColorOf>
void DrawList::Append(const Mesh& mesh, const Affine2& toScreen, engine::Vec2 offset,
                      ColorOf colorOf) {
    DrawBatch& batch = TriangleBatch();
    const int base = static_cast<int>(vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        vertices.push_back({toScreen.Apply(v.position) + offset, colorOf(v.color), {}});
    }
    // Mesh indices count from 0 within their own mesh, so they shift by the vertices already
    // listed: with 10 there, index 2 becomes 12.
    for (std::uint32_t i : mesh.indices) indices.push_back(base + static_cast<int>(i));
    batch.indexCount += static_cast<std::uint32_t>(mesh.indices.size());
}

void DrawList::AddMesh(const Mesh& mesh, const Affine2& toScreen, Color tint, engine::Vec2 offset) {
    if (mesh.empty() || tint.a == 0) return;
    if (tint == Color{}) {
        Append(mesh, toScreen, offset, [](Color c) { return c; });
    } else {
        Append(mesh, toScreen, offset, [tint](Color c) { return Color::Multiply(c, tint); });
    }
}

void DrawList::AddSilhouette(const Mesh& mesh, const Affine2& toScreen, Color color,
                             engine::Vec2 offset) {
    if (mesh.empty() || color.a == 0) return;
    Append(mesh, toScreen, offset, [color](Color c) { return color.WithAlpha(c.a / 255.0f); });
}

void DrawList::AddText(TextDraw text) {
    DrawBatch batch;
    batch.kind = DrawBatch::Kind::Text;
    batch.text = static_cast<std::uint32_t>(texts.size());
    texts.push_back(std::move(text));
    batches.push_back(batch);
}

}  // namespace render
