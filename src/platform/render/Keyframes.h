#pragma once

#include <vector>

#include "platform/engine/Vec.h"

namespace render {

enum class Easing { Linear, Stepped, Smooth };

// One key of a timeline: at `time` the value is `value`; towards the next key it moves
// by `easing`.
struct Keyframe {
    float time = 0;
    engine::Vec2 value;
    Easing easing = Easing::Linear;
};

// Keys in time order. Before the first key the first value holds, after the last the last.
struct Timeline {
    std::vector<Keyframe> keys;

    bool empty() const { return keys.empty(); }
    engine::Vec2 Sample(float time, engine::Vec2 fallback) const;
    float Duration() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace render
