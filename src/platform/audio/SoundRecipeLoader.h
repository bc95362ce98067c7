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
// it; the other recipes still load.
class SoundRecipeLoader {
public:
    static SoundRecipeBook FromText(std::string_view json);
    // A missing or unreadable file gives an empty book and an error line.
    static SoundRecipeBook FromFile(const std::filesystem::path& file);
};

}  // namespace audio
