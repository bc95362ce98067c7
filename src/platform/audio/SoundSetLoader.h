#pragma once

#include <filesystem>
#include <memory>

#include "platform/audio/SoundBank.h"

namespace audio {

// Makes the game's sound set at start-up: reads content/sounds.json and renders every recipe.
class SoundSetLoader {
public:
    static constexpr const char* kRecipeFile = "sounds.json";

    static std::shared_ptr<const SoundBank> Load(const std::filesystem::path& contentDir);
    // Writes every sound of the set as DIR/<name>.wav; false when some file could not be
    // written (each failure has its error line).
    static bool Export(const SoundBank& bank, const std::filesystem::path& dir);
};

}  // namespace audio
