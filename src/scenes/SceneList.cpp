#include "scenes/SceneList.h"

#include "scenes/EngineSampleScene.h"
#include "scenes/GalleryScene.h"

namespace scenes {

const std::vector<SceneEntry>& AllScenes() {
    static const std::vector<SceneEntry> scenes = {
        {"EngineSample", 100, &BuildEngineSampleScene},
        {"Gallery", 101, &BuildGalleryScene},
    };
    return scenes;
}

void RegisterAllScenes() {
    for (const SceneEntry& scene : AllScenes()) {
        engine::SceneManager::Register(scene.name, scene.buildIndex, scene.builder);
    }
}

// Until the game's own scenes exist, the game opens on the gallery.
std::string FirstScene() {
    return "Gallery";
}

}  // namespace scenes
