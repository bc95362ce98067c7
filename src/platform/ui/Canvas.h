#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vec.h"

namespace ui {

// The root of an interface: 1920 x 1080 canvas units, scaled to the window's letterboxed
// view, origin in the middle, y up. Canvases draw over the world in `sortingOrder`;
// a canvas inside another draws as its own layer when it overrides the sorting (the
// open drop-down list does, so it shows above everything).
class Canvas : public engine::Component {
public:
    static constexpr engine::Vec2 kReferenceResolution{1920, 1080};

    int sortingOrder = 0;
    bool overrideSorting = false;
};

}  // namespace ui
