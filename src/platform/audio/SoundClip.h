#pragma once

#include <string>
#include <vector>

namespace audio {

// One rendered sound: mono samples in [-1, 1].
struct SoundClip {
    std::string name;
    int sampleRate = 44100;
    bool loop = false;
    std::vector<float> samples;

    float Seconds() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

}  // namespace audio
