/*
 * Measures rendered sound as plain numbers: level, audible length, brightness and step size. The
 * functions keep no state, so they can be called in any order, and they return 0 for empty input.
 * Length is found by running Rms over short windows, and brightness by feeding overlapping
 * windowed frames through an in-place Fourier transform.
 */
#include "platform/audio/SoundAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace audiotest {

namespace {
// Forward radix-2 transform, done in place and not scaled. The size must be a power of two,
// because both the reordering and the passes work by halving and doubling it.
void Fft(std::vector<std::complex<float>>& a) {
    const std::size_t n = a.size();
    // Puts the input into bit-reversed order, with j counting from the top bit down: for n = 8, i
    // = 1, 2, 3 gives j = 4, 2, 6. Swapping only when i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring half-blocks into blocks of len, so the shorter blocks must be
    // finished first.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const float angle = -2.0f * std::numbers::pi_v<float> / static_cast<float>(len);
        const std::complex<float> w(std::cos(angle), std::sin(angle));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<float> wn(1);
            for (std::size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wn;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                wn *= w;
            }
        }
    }
}
}  // namespace

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float Rms(const std::vector<float>& samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty()
               ? 0.0f
               : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// Takes the level of each whole 10 ms window and counts from the first to the last one that
// reaches a tenth of the loudest, which is 20 dB down. Quiet windows in between count too: levels
// 0.01, 0.5, 0.02, 0.06, 0.01 have the threshold 0.05 and give 0.03 s. Total silence has the
// threshold 0, so it counts at full length.
float AudibleSeconds(const std::vector<float>& samples, int sampleRate) {
    const std::size_t window = static_cast<std::size_t>(sampleRate / 100);
    std::vector<float> levels;
    for (std::size_t i = 0; i + window <= samples.size(); i += window)
        levels.push_back(Rms(std::vector<float>(samples.begin() + static_cast<long>(i),
                                                samples.begin() + static_cast<long>(i + window))));
    if (levels.empty()) return 0;
    const float threshold = *std::max_element(levels.begin(), levels.end()) * 0.1f;
    std::size_t first = levels.size(), last = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < threshold) continue;
        first = std::min(first, i);
        last = i;
    }
    return first > last ? 0.0f : static_cast<float>(last - first + 1) * 0.01f;
}

float SpectralCentroid(const std::vector<float>& samples, int sampleRate) {
    constexpr std::size_t kFrame = 2048;
    double weighted = 0, total = 0;
    // The test for start == 0 lets a sound shorter than one frame be measured once, padded with
    // zeros. In longer sounds a tail that does not fill a frame is left out.
    for (std::size_t start = 0; start + kFrame <= samples.size() || start == 0;
         start += kFrame / 2) {
        std::vector<std::complex<float>> frame(kFrame);
        for (std::size_t i = 0; i < kFrame && start + i < samples.size(); ++i) {
            const float hann = 0.5f - 0.5f * std::cos(2.0f * std::numbers::pi_v<float> *
                                                      static_cast<float>(i) / kFrame);
            frame[i] = samples[start + i] * hann;
        }
        Fft(frame);
        // Bin 0 is the constant offset and has no pitch; the bins from kFrame / 2 up mirror the
        // lower ones for real input. Bin k stands for k * sampleRate / 2048 Hz.
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            const double power = std::norm(frame[k]);
            weighted += power * static_cast<double>(k) * sampleRate / kFrame;
            total += power;
        }
        if (start + kFrame > samples.size()) break;
    }
    return total > 0 ? static_cast<float>(weighted / total) : 0.0f;
}

float TypicalMaxStep(const std::vector<float>& samples) {
    std::vector<float> steps;
    for (std::size_t i = 1; i < samples.size(); ++i)
        steps.push_back(std::abs(samples[i] - samples[i - 1]));
    if (steps.empty()) return 0;
    // Passing over the top 0.1 % keeps a rare jump from setting the result. With 101 steps the
    // index is 99, the second largest.
    const auto at =
        steps.begin() + static_cast<long>(static_cast<double>(steps.size() - 1) * 0.999);
    std::nth_element(steps.begin(), at, steps.end());
    return *at;
}

}  // namespace audiotest
