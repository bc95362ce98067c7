#pragma once

#include <vector>

#include "platform/engine/Vec.h"
#include "platform/render/Affine2.h"
#include "platform/render/ScreenRect.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace ui {

class Canvas;

// One placed interface object: where its box lies and how its space maps to pixels.
struct LayoutElement {
    engine::GameObject* object = nullptr;
    render::Affine2 toScreen;       // the object's own space (pivot at 0, canvas units) to pixels
    engine::Vec2 rectMin, rectMax;  // its box in its own space
    int layer = 0;                  // which canvas layer it draws in
    bool mirrored = false;          // laid out for a right-to-left language
};

// Places the interface of a scene for a view: every active object under a canvas, in
// drawing order (canvas layers by sorting order, then the objects in hierarchy order).
// In a right-to-left language (or when asked) the whole interface is laid out mirrored, so
// drawing, pointer hits and key shortcuts all meet the mirrored places; what an element draws
// inside its box is not flipped (texts stay readable), only told that it stands mirrored.
class CanvasLayout {
public:
    static std::vector<LayoutElement> Compute(const engine::Scene& scene,
                                              const render::ScreenRect& viewport);
    static std::vector<LayoutElement> Compute(const engine::Scene& scene,
                                              const render::ScreenRect& viewport, bool mirrored);
    // The mapping of canvas units to pixels for a view.
    static render::Affine2 CanvasToScreen(const render::ScreenRect& viewport);
    // Where an object's box centre lies in pixels; false when it is not in a live canvas.
    static bool ScreenCentre(const engine::GameObject& object, const render::ScreenRect& viewport,
                             engine::Vec2& centre);
};

}  // namespace ui
