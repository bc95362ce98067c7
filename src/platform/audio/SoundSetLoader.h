#pragma once

#include <filesystem>
#include <future>
#include <memory>

#include "platform/audio/SoundBank.h"

namespace audio {

// Makes the game's sound set: reads content/sounds.json and renders every recipe.
class SoundSetLoader {
public:
    static constexpr const char* kRecipeFile = "sounds.json";

    // The names of the set and the set itself being rendered on a worker thread: rendering
    // takes longer than everything else at start-up, and a game that shows its first frame
    // without it only plays its first sounds a moment later.
    struct Rendering {
        std::shared_ptr<const SoundBank> names;
        std::future<std::shared_ptr<const SoundBank>> bank;
    };

    static std::shared_ptr<const SoundBank> Load(const std::filesystem::path& contentDir);
    static Rendering LoadInBackground(const std::filesystem::path& contentDir);
    // Only the names (and lengths) from the recipes, no samples: enough where nothing is
    // heard (headless runs).
    static std::shared_ptr<const SoundBank> LoadNames(const std::filesystem::path& contentDir);
    // Writes every sound of the set as DIR/<name>.wav; false when some file could not be
    // written (each failure has its error line).
    static bool Export(const SoundBank& bank, const std::filesystem::path& dir);
};

}  // namespace audio
