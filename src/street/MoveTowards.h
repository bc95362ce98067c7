#pragma once

#include <cmath>

#include "platform/engine/Vec.h"

namespace street {

// `current` moved straight towards `target` by at most `maxDistance`, never past it: the
// target itself once it is that close.
inline engine::Vec3 MoveTowards(engine::Vec3 current, engine::Vec3 target, float maxDistance) {
    const engine::Vec3 d = target - current;
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared == 0 || (maxDistance >= 0 && squared <= maxDistance * maxDistance)) return target;
    const float distance = std::sqrt(squared);
    return current + d * (maxDistance / distance);
}

inline float SquaredDistance(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace street
