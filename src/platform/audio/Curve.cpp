/*
 * Sorts the breakpoints once, when the curve is built, so that At can find the segment around a
 * time by binary search.
 */
#include "platform/audio/Curve.h"

#include <algorithm>

namespace audio {

Curve::Curve(std::vector<std::pair<float, float>> points) : points_(std::move(points)) {
    // Stable, so points that share a time keep their given order and form a step.
    std::stable_sort(points_.begin(), points_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

float Curve::At(float t) const {
    if (points_.empty()) return 0.0f;
    if (t <= points_.front().first) return points_.front().second;
    if (t >= points_.back().first) return points_.back().second;
    // With points (0, 0) and (2, 10), t = 0.5 gives f = 0.25 and the value 2.5.
    auto next = std::upper_bound(points_.begin(), points_.end(), t,
                                 [](float value, const auto& p) { return value < p.first; });
    auto prev = next - 1;
    const float span = next->first - prev->first;
    if (span <= 0.0f) return next->second;
    const float f = (t - prev->first) / span;
    return prev->second + (next->second - prev->second) * f;
}

Curve Curve::Stretched(float factor) const {
    Curve stretched;
    stretched.points_ = points_;
    // The points are not sorted again, so the factor must not be negative.
    for (auto& p : stretched.points_) p.first *= factor;
    return stretched;
}

}  // namespace audio
