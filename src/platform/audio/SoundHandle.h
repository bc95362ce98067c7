#pragma once

#include <cstdint>

namespace audio {

// One started sound. Stays harmless after the sound has ended; the null handle is what an
// unknown name gives.
struct SoundHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(SoundHandle, SoundHandle) = default;
};

}  // namespace audio
