#pragma once

#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/ScreenRect.h"

namespace engine {
class Scene;
}

namespace render {

class Drawable;
class OutlineHighlight;

// Draws the world part of a frame: the main camera's background, then every live
// drawable of the scene in sorting order.
class WorldRenderer {
public:
    struct Entry {
        Drawable* drawable;
        const OutlineHighlight* outline;  // the nearest enabled highlight above it, if any
        int layer;
        int order;
    };

    static void Draw(const engine::Scene& scene, const ScreenRect& viewport, DrawList& out);
    // The scene's live drawables in drawing order.
    static std::vector<Entry> Collect(const engine::Scene& scene);
};

}  // namespace render
