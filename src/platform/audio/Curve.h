#pragma once

#include <utility>
#include <vector>

namespace audio {

// A value over time given by breakpoints (seconds, value), straight lines between them and
// held flat before the first and after the last. One point is a constant.
class Curve {
public:
    Curve() = default;
    explicit Curve(float constant) : points_{{0.0f, constant}} {}
    explicit Curve(std::vector<std::pair<float, float>> points);

    float At(float t) const;
    bool IsConstant() const { return points_.size() <= 1; }
    bool Empty() const { return points_.empty(); }
    // The time of the last breakpoint.
    float End() const { return points_.empty() ? 0.0f : points_.back().first; }
    // The same curve with every time multiplied by `factor`.
    Curve Stretched(float factor) const;

private:
    std::vector<std::pair<float, float>> points_;
};

}  // namespace audio
