#pragma once

#include <cstdint>

#include "platform/audio/SoundRecipe.h"

namespace audio {

// One sample at a time of a waveform or of noise. Noise comes from its own seeded source,
// so a recipe renders the same samples on every run.
class Oscillator {
public:
    Oscillator(Source source, std::uint32_t seed, float pulseWidth);

    // The next sample at `frequency` Hz for a sample rate whose reciprocal is `step`.
    float Next(float frequency, float step);
    // Uniform in [-1, 1).
    float Noise();

private:
    Source source_;
    std::uint32_t state_;
    float pulseWidth_;
    float phase_ = 0;
    float brown_ = 0;
};

}  // namespace audio
