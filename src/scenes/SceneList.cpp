#include "scenes/SceneList.h"

#include "scenes/ChooseCharacterScene.h"
#include "scenes/ChooseLevelsScene.h"
#include "scenes/EngineSampleScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/RecordGameScene.h"
#include "street/StreetGame.h"

namespace scenes {

const std::vector<SceneEntry>& AllScenes() {
    static const std::vector<SceneEntry> scenes = {
        {"ChooseLevelsScene", 2, &BuildChooseLevelsScene},
        {"ChooseCharacterScene", 3, &BuildChooseCharacterScene},
        {"RecordGameScene", 5, &BuildRecordGameScene},
        {"EngineSample", 100, &BuildEngineSampleScene},
        {"Gallery", 101, &BuildGalleryScene},
    };
    return scenes;
}

void RegisterAllScenes() {
    for (const SceneEntry& scene : AllScenes()) {
        engine::SceneManager::Register(scene.name, scene.buildIndex, scene.builder);
    }
    engine::SceneManager::SetSceneLeftHook(&StreetGame::SceneLeft);
}

std::string FirstScene() {
    return "RecordGameScene";
}

}  // namespace scenes
