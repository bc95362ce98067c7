// The limiter on the mixed output: loud sums come back under the ceiling at once, quiet
// sound passes untouched, and the gain recovers after a loud moment.
#include "platform/audio/Limiter.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kRate = 44100;

// Stereo sine of `amplitude` for `seconds`.
std::vector<float> Tone(float amplitude, float seconds) {
    std::vector<float> samples;
    const int frames = static_cast<int>(seconds * kRate);
    for (int i = 0; i < frames; ++i) {
        const float s = amplitude * std::sin(2 * 3.14159265f * 220.0f * i / kRate);
        samples.insert(samples.end(), {s, -s});
    }
    return samples;
}

float Peak(const std::vector<float>& samples, std::size_t from = 0) {
    float peak = 0;
    for (std::size_t i = from; i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

TEST(Limiter, KeepsEveryLoudSampleUnderTheCeiling) {
    audio::Limiter limiter(kRate, 2);
    for (const float amplitude : {1.0f, 2.5f, 7.0f}) {
        auto samples = Tone(amplitude, 0.2f);
        limiter.Process(samples.data(), samples.size());
        EXPECT_LE(Peak(samples), audio::Limiter::kCeiling + 1e-6f) << amplitude;
    }
}

TEST(Limiter, LeavesQuietSoundAsItIs) {
    audio::Limiter limiter(kRate, 2);
    const auto original = Tone(0.5f, 0.2f);
    auto samples = original;
    limiter.Process(samples.data(), samples.size());
    EXPECT_EQ(samples, original);
}

TEST(Limiter, RecoversItsGainAfterALoudMoment) {
    audio::Limiter limiter(kRate, 2);
    auto loud = Tone(3.0f, 0.1f);
    limiter.Process(loud.data(), loud.size());
    EXPECT_LT(limiter.gain(), 0.5f);
    auto quiet = Tone(0.3f, 1.0f);
    limiter.Process(quiet.data(), quiet.size());
    EXPECT_GT(limiter.gain(), 0.99f);
    // The last half second sounds at its own level again.
    EXPECT_NEAR(Peak(quiet, quiet.size() / 2), 0.3f, 0.01f);
}

TEST(Limiter, IgnoresAnUnfinishedFrame) {
    audio::Limiter limiter(kRate, 2);
    std::vector<float> samples = {2.0f, 2.0f, 5.0f};  // one whole stereo frame and a half
    limiter.Process(samples.data(), samples.size());
    EXPECT_LE(samples[0], audio::Limiter::kCeiling + 1e-6f);
    EXPECT_EQ(samples[2], 5.0f);
}

}  // namespace
