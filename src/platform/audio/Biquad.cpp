/*
 * Turns a filter type, a cutoff and a Q into the five coefficients that Process applies to each
 * sample. Set never touches the stored past inputs and outputs, so a new cutoff takes effect in a
 * running filter without restarting it.
 */
#include "platform/audio/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

void Biquad::Set(FilterRecipe::Type type, float cutoffHz, float q, float sampleRate) {
    if (type == FilterRecipe::Type::None) {
        b0_ = 1;
        b1_ = b2_ = a1_ = a2_ = 0;
        return;
    }
    // Keep the cutoff inside the band the sample rate can hold, so the filter stays stable.
    const float nyquist = sampleRate * 0.5f;
    const float f = std::clamp(cutoffHz, 10.0f, nyquist * 0.95f);
    const float w = 2.0f * std::numbers::pi_v<float> * f / sampleRate;
    const float cw = std::cos(w);
    // The floor on q keeps a zero or negative q from dividing by zero or turning alpha negative.
    const float alpha = std::sin(w) / (2.0f * std::max(q, 0.05f));
    float b0 = 0, b1 = 0, b2 = 0;
    switch (type) {
        case FilterRecipe::Type::Lowpass:
            b0 = (1 - cw) / 2;
            b1 = 1 - cw;
            b2 = (1 - cw) / 2;
            break;
        case FilterRecipe::Type::Highpass:
            b0 = (1 + cw) / 2;
            b1 = -(1 + cw);
            b2 = (1 + cw) / 2;
            break;
        case FilterRecipe::Type::Bandpass:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
        case FilterRecipe::Type::None:
            break;
    }
    // Dividing everything by a0 makes the leading feedback coefficient 1, so Process needs no
    // division per sample.
    const float a0 = 1 + alpha;
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
}

}  // namespace audio
