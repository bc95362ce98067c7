/*
 * Walks the computed layout and lets each active graphic add itself to the draw list.
 */
#include "platform/ui/CanvasRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasLayout.h"
#include "platform/ui/Graphic.h"

namespace ui {

void CanvasRenderer::Draw(const engine::Scene& scene, const render::ScreenRect& viewport,
                          render::DrawList& out) {
    for (const LayoutElement& e : CanvasLayout::Compute(scene, viewport)) {
        // An object may carry several graphics; they draw in the order of its components.
        for (const auto& c : e.object->components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (g && g->isActiveAndEnabled()) g->DrawUi(out, e);
        }
    }
}

}  // namespace ui
