#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundRecipe.h"

namespace audio {

// The sound recipes of content/sounds.json.
struct SoundRecipeBook {
    int sampleRate = 44100;
    std::vector<SoundRecipe> recipes;
};

// Reads recipe books. A recipe that cannot be read is left out with one error line naming
// it; the other recipes still load. The form:
//
//   {"sampleRate": 44100, "sounds": {
//     "fart1": {"duration": 0.75, "peak": 0.9, "loop": false, "layers": [
//       {"source": "saw", "pitch": [[0, 95], [0.75, 72]], "flutter": {"rate": 22, "depth": 0.5},
//        "jitter": 0.08, "filter": {"type": "lowpass", "cutoff": 700, "q": 1.2},
//        "envelope": [[0, 0], [0.03, 1], [0.55, 0.8], [0.75, 0]]}]}}}
//
// A number or a list of [seconds, value] points gives pitch (Hz), envelope and cutoff.
// Layer members: source (sine, saw, square, triangle, noise, brown), pitch, envelope,
// filter {type lowpass|highpass|bandpass, cutoff, q}, vibrato and flutter {rate, depth},
// jitter, jitterRate, pulseWidth, start, length, gain, repeat {every, count}, and notes
// [[start, duration, midi, velocity?], ...] (the envelope then runs 0..1 over each note).
// Sound members: duration, layers, loop, crossfade (loops), peak (0 keeps the raw level), seed.
class SoundRecipeLoader {
public:
    static SoundRecipeBook FromText(std::string_view json);
    // A missing or unreadable file gives an empty book and an error line.
    static SoundRecipeBook FromFile(const std::filesystem::path& file);
};

}  // namespace audio
