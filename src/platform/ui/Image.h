#pragma once

#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace ui {

// Draws a shape sprite stretched over its element's box (a plain box in `color` without
// one). The fill amount shows only part of it, for bars: from the left or the bottom, or
// from the right or the top when the fill origin is 1.
class Image : public Graphic {
public:
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<const render::Sprite> sprite;
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool preserveAspect = false;

    // Makes the element's box the sprite's own size.
    void SetNativeSize();

    void DrawUi(render::DrawList& list, const LayoutElement& element) override;
};

}  // namespace ui
