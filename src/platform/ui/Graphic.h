#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"
#include "platform/render/DrawList.h"

namespace ui {

struct LayoutElement;

// Something an interface draws in its element's box. A graphic that is a raycast target
// takes the pointer: it receives presses and blocks whatever lies behind it.
class Graphic : public engine::Component {
public:
    render::Color color;
    bool raycastTarget = true;

    // Set by a button or toggle from its state (pressed, disabled); multiplies `color`.
    render::Color stateTint;

    virtual void DrawUi(render::DrawList& list, const LayoutElement& element) = 0;

protected:
    render::Color EffectiveColor() const { return render::Color::Multiply(color, stateTint); }
};

}  // namespace ui
