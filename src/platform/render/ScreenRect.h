#pragma once

#include "platform/engine/Vec.h"

namespace render {

// A rectangle in window pixels, y downwards.
struct ScreenRect {
    float x = 0, y = 0, w = 0, h = 0;

    bool Contains(engine::Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h;
    }
    friend bool operator==(const ScreenRect&, const ScreenRect&) = default;

    // The largest rectangle of `aspect` (width / height) centred in a window of that size:
    // the game's view, with bars on the sides or at top and bottom.
    static ScreenRect Letterbox(float windowWidth, float windowHeight, float aspect);
};

}  // namespace render
