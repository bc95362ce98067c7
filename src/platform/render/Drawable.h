#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/render/DrawContext.h"

namespace render {

// A component that draws in the world: sprite renderers, skeletons, particle systems.
// Drawables draw by sorting layer (the order of SortingLayers), then by sorting order,
// then in the order of the scene's objects.
class Drawable : public engine::Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    virtual void Draw(DrawContext& context) = 0;
};

}  // namespace render
