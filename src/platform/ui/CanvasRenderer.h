#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/ScreenRect.h"

namespace engine {
class Scene;
}

namespace ui {

// Draws the interface of a scene over the world: every enabled graphic in layout order.
class CanvasRenderer {
public:
    static void Draw(const engine::Scene& scene, const render::ScreenRect& viewport,
                     render::DrawList& out);
};

}  // namespace ui
