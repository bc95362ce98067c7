/*
 * Produces one sample per call, either from a phase that runs through [0, 1) or from a seeded
 * noise state. A periodic source is read before its phase moves on, so the first sample is the one
 * at phase 0. The noise sources return early and ignore the frequency.
 */
#include "platform/audio/Oscillator.h"

#include <array>
#include <cmath>
#include <numbers>

namespace audio {

namespace {
constexpr int kTableSize = 2048;

// A sine table with linear interpolation: far cheaper than std::sin per sample, and the
// error is well below what 16-bit output can show.
const std::array<float, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        // The extra last entry closes the cycle, so TableSine can read i + 1 even in the final
        // interval.
        for (int i = 0; i <= kTableSize; ++i)
            t[i] = static_cast<float>(std::sin(2.0 * std::numbers::pi * i / kTableSize));
        return t;
    }();
    return table;
}

float TableSine(float phase) {
    const auto& table = SineTable();
    const float pos = phase * kTableSize;
    const int i = static_cast<int>(pos);
    const float f = pos - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}
}  // namespace

// A xorshift state of zero would stay zero for good, so seed 0 is replaced by a fixed non-zero
// one.
Oscillator::Oscillator(Source source, std::uint32_t seed, float pulseWidth)
    : source_(source), state_(seed == 0 ? 0x9E3779B9u : seed), pulseWidth_(pulseWidth) {}

float Oscillator::Noise() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits fit a float exactly: 0 gives -1 and 16777215 gives just under 1.
    return static_cast<float>(state_ >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float Oscillator::Next(float frequency, float step) {
    float out = 0;
    switch (source_) {
        case Source::Sine:
            out = TableSine(phase_);
            break;
        case Source::Saw:
            out = 2.0f * phase_ - 1.0f;
            break;
        case Source::Square:
            out = phase_ < pulseWidth_ ? 1.0f : -1.0f;
            break;
        case Source::Triangle:
            out = phase_ < 0.5f ? 4.0f * phase_ - 1.0f : 3.0f - 4.0f * phase_;
            break;
        case Source::Noise:
            return Noise();
        case Source::Brown:
            // Leaky integration of white noise: a deep rumble without drifting off.
            brown_ = brown_ * 0.995f + Noise() * 0.06f;
            return brown_ * 3.0f;
    }
    phase_ += frequency * step;
    // Taking off the floor also handles a step of more than one cycle: 2.25 becomes 0.25.
    if (phase_ >= 1.0f) phase_ -= std::floor(phase_);
    // A negative phase would index before the start of the sine table.
    if (phase_ < 0.0f) phase_ = 0.0f;
    return out;
}

}  // namespace audio
