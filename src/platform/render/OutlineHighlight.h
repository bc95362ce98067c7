#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Color.h"

namespace render {

// A highlight rim around everything its object and its children draw, while the
// component is enabled.
class OutlineHighlight : public engine::Component {
public:
    static constexpr Color kDefaultColor{255, 236, 64, 255};
    static constexpr float kDefaultWidth = 4;
    Color color = kDefaultColor;
    float widthPixels = kDefaultWidth;
};

}  // namespace render
