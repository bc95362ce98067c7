/*
 * Scales all channels of a frame by one shared gain, which keeps their balance, and carries that
 * gain from one Process call to the next.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace audio {

Limiter::Limiter(int sampleRate, int channels)
    : channels_(std::max(1, channels)),
      release_(1.0f -
               std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(std::max(1, sampleRate))))) {}

void Limiter::Process(float* samples, std::size_t count) {
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t frame = 0; frame + channels <= count; frame += channels) {
        float peak = 0;
        for (std::size_t c = 0; c < channels; ++c) {
            peak = std::max(peak, std::fabs(samples[frame + c]));
        }
        const float needed = peak > kCeiling ? kCeiling / peak : 1.0f;
        gain_ = needed < gain_ ? needed : gain_ + (1.0f - gain_) * release_;
        // A recovery step can rise past what this frame allows, so it is capped again. A peak of
        // 1.78 needs 0.5, whatever the step reached.
        gain_ = std::min(gain_, needed);
        for (std::size_t c = 0; c < channels; ++c) samples[frame + c] *= gain_;
    }
}

}  // namespace audio
