#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace render {

// A box around an object in its own space; the street reads its size to place movers
// just outside the view.
class BoxCollider2D : public engine::Component {
public:
    engine::Vec2 size{1, 1};
    engine::Vec2 offset;

    // True when the world point lies inside the box as the object is placed now.
    bool OverlapPoint(engine::Vec2 world) const;
};

}  // namespace render
