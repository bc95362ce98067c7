#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Affine2.h"
#include "platform/render/Color.h"
#include "platform/render/Mesh.h"
#include "platform/render/ScreenRect.h"
#include "platform/render/TextAlignment.h"

namespace render {

// A vertex in window pixels (y downwards), laid out like the backend's geometry vertex.
struct DrawVertex {
    engine::Vec2 position;
    Color color;
    engine::Vec2 uv;
    friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

// A line or paragraph of text to draw. The box runs from `boxMin` to `boxMax` in the text's
// own space (y up); `place` maps that space to window pixels and `size` is the font size
// in the same space.
struct TextDraw {
    std::string text;
    float size = 32;
    Color color;
    bool bold = false;
    bool wrap = true;
    TextAlignment alignment = TextAlignment::UpperLeft;
    engine::Vec2 boxMin, boxMax;
    Affine2 place;
    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

struct DrawBatch {
    enum class Kind { Triangles, Text };
    Kind kind = Kind::Triangles;
    std::uint32_t firstIndex = 0;  // triangles: range in `indices`
    std::uint32_t indexCount = 0;
    std::uint32_t text = 0;  // text: index in `texts`
    friend bool operator==(const DrawBatch&, const DrawBatch&) = default;
};

// Everything one frame draws, in drawing order: what the game's drawing produces and the
// backend consumes. Consecutive triangles share one batch.
struct DrawList {
    Color clearColor{0, 0, 0, 255};
    ScreenRect viewport;  // the letterboxed game view
    Color viewportColor{0, 0, 0, 255};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;
    std::vector<TextDraw> texts;

    // The same picture: a frame that equals the one on screen need not be painted again.
    friend bool operator==(const DrawList&, const DrawList&) = default;

    void Clear();
    // Appends the mesh mapped to pixels by `toScreen`, each colour multiplied by `tint`;
    // `offset` shifts it by whole pixels (outlines).
    void AddMesh(const Mesh& mesh, const Affine2& toScreen, Color tint, engine::Vec2 offset = {});
    // Appends the mesh in one flat colour (outlines and silhouettes).
    void AddSilhouette(const Mesh& mesh, const Affine2& toScreen, Color color, engine::Vec2 offset);
    void AddText(TextDraw text);
    std::size_t TriangleCount() const { return indices.size() / 3; }

private:
    DrawBatch& TriangleBatch();
    template <class ColorOf>
    void Append(const Mesh& mesh, const Affine2& toScreen, engine::Vec2 offset, ColorOf colorOf);
};

}  // namespace render
