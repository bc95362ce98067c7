#pragma once

#include <memory>

#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Sprite.h"

namespace render {

// Draws a shape sprite at its object's place, tinted by `color`.
class SpriteRenderer : public Drawable {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;

    void Draw(DrawContext& context) override;
};

}  // namespace render
