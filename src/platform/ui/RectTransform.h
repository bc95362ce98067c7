#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace ui {

// The box of an interface element inside its parent's box. The anchors are points of the
// parent's box (0..1 on each axis); with both anchors equal the element has `sizeDelta` as
// its size, otherwise it spans the anchors plus `sizeDelta`. The element's transform
// position is its pivot's offset from the anchors' point, in canvas units.
class RectTransform : public engine::Component {
public:
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 sizeDelta{100, 100};
    engine::Vec2 pivot{0.5f, 0.5f};
    // In a right-to-left language the interface stands mirrored: each element's anchors,
    // pivot and position are reflected in its parent's box. An element placed over a point
    // of the street (which is never mirrored) keeps its side; what is inside it still mirrors.
    bool followsReadingDirection = true;

    // Anchors on one point with that size.
    void SetAnchor(engine::Vec2 anchor, engine::Vec2 size) {
        anchorMin = anchorMax = anchor;
        sizeDelta = size;
    }
    // Fills the parent's box.
    void Stretch() {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        sizeDelta = {0, 0};
    }
};

}  // namespace ui
