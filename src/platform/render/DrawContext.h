#pragma once

#include <optional>

#include "platform/render/Affine2.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace render {

// What a drawable draws with: the frame's list and how the world maps to its pixels.
// While an outline pass is on, every mesh is drawn as a flat-coloured silhouette shifted
// around its place, so the real drawing that follows sits inside a rim.
class DrawContext {
public:
    DrawContext(DrawList& list, const Affine2& worldToScreen, float pixelsPerUnit)
        : list_(list), worldToScreen_(worldToScreen), pixelsPerUnit_(pixelsPerUnit) {}

    DrawList& list() const { return list_; }
    const Affine2& worldToScreen() const { return worldToScreen_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

    // `world` places the sprite's own space in the world.
    void DrawSprite(const Sprite& sprite, const Affine2& world, Color tint);
    void DrawMesh(const Mesh& mesh, const Affine2& world, Color tint);

    void BeginOutline(Color color, float widthPixels);
    void EndOutline() { outline_.reset(); }
    bool outlining() const { return outline_.has_value(); }

private:
    struct Outline {
        Color color;
        float width;
    };
    DrawList& list_;
    Affine2 worldToScreen_;
    float pixelsPerUnit_;
    std::optional<Outline> outline_;
};

}  // namespace render
