/*
 * Rebuilds the caller's draw list for one frame, using one viewport for world and interface.
 */
#include "platform/ui/FrameRenderer.h"

#include "platform/render/Screen.h"
#include "platform/render/WorldRenderer.h"
#include "platform/ui/CanvasRenderer.h"

namespace ui {

void FrameRenderer::Draw(const engine::Scene& scene, render::DrawList& out) {
    out.Clear();
    out.viewport = render::Screen::viewport();
    out.clearColor = {0, 0, 0, 255};
    out.viewportColor = {0, 0, 0, 255};
    // The world goes in first so that the interface lies over it.
    render::WorldRenderer::Draw(scene, out.viewport, out);
    CanvasRenderer::Draw(scene, out.viewport, out);
}

}  // namespace ui
