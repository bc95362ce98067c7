#pragma once

#include <vector>

namespace backend {

// The times between frames shown over a stretch of play, for GS_FRAME_STATS: the slow ones
// a player feels as stutter, which a frame rate alone hides.
class FrameTimes {
public:
    // A frame shown `seconds` after the one before.
    void Add(double seconds) { seconds_.push_back(seconds); }
    // The time that 99 % of the frames came within (the nearest-rank percentile); 0 when
    // there are none.
    double P99Seconds() const;
    // Frames that came later than `seconds` after the one before.
    int Over(double seconds) const;
    void Clear() { seconds_.clear(); }

private:
    std::vector<double> seconds_;
};

}  // namespace backend
