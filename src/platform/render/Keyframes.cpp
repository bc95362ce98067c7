/*
 * Finds the two keys around a time and eases between their values, relying on the keys being
 * sorted by time.
 */
#include "platform/render/Keyframes.h"

#include <algorithm>

namespace render {

engine::Vec2 Timeline::Sample(float time, engine::Vec2 fallback) const {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The returns above leave only times between the first and last key, so `next` has a key on
    // both sides.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    float t = span > 0 ? (time - a.time) / span : 1;
    if (a.easing == Easing::Stepped) t = 0;
    // Slow at both ends: a quarter of the way gives 0.15625.
    if (a.easing == Easing::Smooth) t = t * t * (3 - 2 * t);
    return a.value + (b.value - a.value) * t;
}

}  // namespace render
