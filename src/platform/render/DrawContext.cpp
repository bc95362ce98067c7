/*
 * Places meshes on the screen and hands them to the draw list, either as they are or, during an
 * outline pass, as shifted silhouettes. DrawSprite goes through DrawMesh, so sprites follow the
 * outline state too.
 */
#include "platform/render/DrawContext.h"

#include <cmath>

namespace render {

void DrawContext::BeginOutline(Color color, float widthPixels) {
    outline_ = Outline{color, widthPixels};
}

void DrawContext::DrawSprite(const Sprite& sprite, const Affine2& world, Color tint) {
    const Affine2 toScreen = worldToScreen_ * world;
    // The screen transform serves to pick a mesh for the size in pixels; DrawMesh gets the world
    // transform because it applies the screen mapping itself.
    DrawMesh(sprite.MeshFor(Sprite::PixelScale(toScreen)), world, tint);
}

void DrawContext::DrawMesh(const Mesh& mesh, const Affine2& world, Color tint) {
    const Affine2 toScreen = worldToScreen_ * world;
    if (!outline_) {
        list_.AddMesh(mesh, toScreen, tint);
        return;
    }
    // Eight shifted silhouettes make an even rim at any angle.
    constexpr float kDiagonal = 0.70710678f;
    const engine::Vec2 directions[] = {{1, 0},
                                       {-1, 0},
                                       {0, 1},
                                       {0, -1},
                                       {kDiagonal, kDiagonal},
                                       {-kDiagonal, kDiagonal},
                                       {kDiagonal, -kDiagonal},
                                       {-kDiagonal, -kDiagonal}};
    // The tint plays no part here. With width 4 a diagonal shift is about 2.83 on each axis, again
    // 4 in length.
    for (engine::Vec2 d : directions)
        list_.AddSilhouette(mesh, toScreen, outline_->color, d * outline_->width);
}

}  // namespace render
