#pragma once

#include <cstddef>

namespace audio {

// Keeps the mixed output under a ceiling so that overlapping sounds and music never clip:
// the gain drops at once to what the loudest sample of a frame needs and recovers smoothly.
// Works on interleaved float samples (what the mixer produces), in place.
class Limiter {
public:
    static constexpr float kCeiling = 0.89f;  // about -1 dB below full scale
    static constexpr float kReleaseSeconds = 0.15f;

    Limiter(int sampleRate, int channels);

    void Process(float* samples, std::size_t count);
    float gain() const { return gain_; }

private:
    int channels_;
    float release_;  // share of the way back to full gain per frame
    float gain_ = 1;
};

}  // namespace audio
