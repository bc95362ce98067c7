#pragma once

#include <filesystem>

namespace scenes {

// What the scenes are built from, loaded once at start-up before the data assets: the
// component kinds that templates may name, then the pictures, skeletons, animation
// controllers, object templates and screen layouts of the content folder. The data assets
// come after, so that their references find the real templates instead of stand-ins.
class SceneContent {
public:
    // True when everything loaded; a broken file or record is logged and skipped. With
    // `spritesOnDemand` (the game's start) a sprite is built when first shown.
    static bool Load(const std::filesystem::path& contentDir, bool spritesOnDemand = false);
};

}  // namespace scenes
