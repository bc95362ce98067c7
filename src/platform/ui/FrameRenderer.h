#pragma once

#include "platform/render/DrawList.h"

namespace engine {
class Scene;
}

namespace ui {

// One frame's drawing of a scene for the current screen size: the letterbox, the world
// through the main camera, then the interface.
class FrameRenderer {
public:
    static void Draw(const engine::Scene& scene, render::DrawList& out);
};

}  // namespace ui
