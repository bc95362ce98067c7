#pragma once

#include <vector>

namespace audiotest {

// Measurements of rendered samples, to check the sound set by numbers.
float Peak(const std::vector<float>& samples);
float Rms(const std::vector<float>& samples);
// Seconds from the first to the last 10 ms window within 20 dB of the loudest one.
float AudibleSeconds(const std::vector<float>& samples, int sampleRate);
// The energy-weighted mean frequency of the spectrum, in Hz.
float SpectralCentroid(const std::vector<float>& samples, int sampleRate);
// The largest step between neighbouring samples, among the 99.9 % smallest ones.
float TypicalMaxStep(const std::vector<float>& samples);

}  // namespace audiotest
