#pragma once

#include <filesystem>

namespace engine {

// Where the game's content/ is for this run: set once at start-up (next to an installed
// game, or the environment's GS_CONTENT_DIR); until then the environment's GS_CONTENT_DIR.
class ContentFolder {
public:
    static const std::filesystem::path& Get();
    static void Set(std::filesystem::path folder);
};

}  // namespace engine
