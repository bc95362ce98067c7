#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace ui {

// Draws a shape sprite stretched over its element's box (a plain box in `color` without
// one). The fill amount shows only part of it, for bars: from the left or the bottom, or
// from the right or the top when the fill origin is 1. In a mirrored (right-to-left) layout
// a horizontal fill starts from the other side, and a picture that points somewhere (an
// arrow) is drawn flipped when it says so; other pictures are drawn as they are.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<const render::Sprite> sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;
    bool flipWhenMirrored = false;

    // Makes the element's box the sprite's own size.
    void SetNativeSize();

    void DrawUi(render::DrawList& list, const LayoutElement& element) override;
};

}  // namespace ui
