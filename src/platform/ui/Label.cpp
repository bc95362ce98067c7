#include "platform/ui/Label.h"

#include "platform/ui/CanvasLayout.h"

namespace ui {

void Label::DrawUi(render::DrawList& list, const LayoutElement& e) {
    const render::Color tint = EffectiveColor();
    if (text.empty() || tint.a == 0 || fontSize <= 0) return;
    render::TextDraw t;
    t.text = text;
    t.size = fontSize;
    t.color = tint;
    t.bold = bold;
    t.wrap = wrap;
    t.alignment = alignment;
    t.boxMin = e.rectMin;
    t.boxMax = e.rectMax;
    t.place = e.toScreen;
    list.AddText(std::move(t));
}

}  // namespace ui
