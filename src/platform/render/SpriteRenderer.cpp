/*
 * Draws a sprite at its object's world transform, mirrored by the flip flags; without a sprite
 * nothing is drawn.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/GameObject.h"

namespace render {

void SpriteRenderer::Draw(DrawContext& context) {
    if (!sprite) return;
    const Affine2 flip = Affine2::Scale({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    context.DrawSprite(*sprite, Affine2::World(transform()) * flip, color);
}

}  // namespace render
