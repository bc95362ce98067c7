#pragma once

#include <string>

#include "platform/render/TextAlignment.h"
#include "platform/ui/Graphic.h"

namespace ui {

// A text label: its text drawn in its element's box with a font size in canvas units.
// Labels do not take the pointer unless made raycast targets.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 40;
    render::TextAlignment alignment = render::TextAlignment::MiddleCenter;
    bool bold = false;
    bool wrap = true;

    void DrawUi(render::DrawList& list, const LayoutElement& element) override;
};

}  // namespace ui
