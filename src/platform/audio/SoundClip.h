#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace audio {

// One rendered sound: mono samples in [-1, 1].
struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    bool loop = false;
    std::vector<float> samples;
    // Length in samples; kept when the samples themselves are dropped.
    std::size_t length = 0;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(Length()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
    std::size_t Length() const { return samples.empty() ? length : samples.size(); }
};

}  // namespace audio
