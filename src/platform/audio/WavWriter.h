#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/SoundClip.h"

namespace audio {

// 16-bit PCM mono WAV, the form SDL_mixer and every sound tool read.
class WavWriter {
public:
    static std::vector<std::uint8_t> Encode(const SoundClip& clip);
    // False (and an error line) when the file cannot be written; a failed write leaves no
    // file behind.
    static bool Write(const SoundClip& clip, const std::filesystem::path& file);
};

}  // namespace audio
