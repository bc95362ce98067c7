#pragma once

#include <filesystem>
#include <string>

namespace render {

// Loads the presentation content of a content folder and registers it in the asset
// registry: sprites/, skeletons/, animators/, then templates/ and layouts/ (every *.json
// in each, an object of name: record). A broken file or record is logged and skipped;
// the rest still loads.
class TemplateContent {
public:
    struct Summary {
        int sprites = 0;
        int skeletons = 0;
        int animators = 0;
        int templates = 0;
        int errors = 0;
    };

    // With `spritesOnDemand` each sprite and template is built (and its errors found) when
    // first asked for: the game's start; without, all at once (tests and tools see every
    // error).
    static Summary Load(const std::filesystem::path& contentDir, bool spritesOnDemand = false);
    // The content folder the build was made from (GS_CONTENT_DIR), unless the environment
    // variable GS_CONTENT_DIR names another.
    static std::filesystem::path DefaultDir();
};

}  // namespace render
