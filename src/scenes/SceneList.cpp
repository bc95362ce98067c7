/*
 * Keeps the table that ties each scene's name and build index to its builder, and registers its
 * entries with the scene manager. A new scene needs a row here to be registered by this code.
 */
#include "scenes/SceneList.h"

#include "core/PlumvaleScenes.h"
#include "scenes/ChooseCharacterScene.h"
#include "scenes/ChooseLevelsScene.h"
#include "scenes/EngineSampleScene.h"
#include "scenes/GalleryScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/RecordGameScene.h"
#include "scenes/SplashScene.h"
#include "street/StreetGame.h"

namespace scenes {

using LoadingScreen::PlumvaleScenes;

const std::vector<SceneEntry>& AllScenes() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const std::vector<SceneEntry> scenes = {
        {PlumvaleScenes::SplashScene, 0, &BuildSplashScene},
        {PlumvaleScenes::MainMenuScene, 1, &BuildMainMenuScene},
        {PlumvaleScenes::ChooseLevelsScene, 2, &BuildChooseLevelsScene},
        {PlumvaleScenes::ChooseCharacterScene, 3, &BuildChooseCharacterScene},
        {PlumvaleScenes::LoadingScene, 4, &BuildLoadingScene},
        {PlumvaleScenes::RecordGameScene, 5, &BuildRecordGameScene},
        {"EngineSample", 100, &BuildEngineSampleScene},
        {"Gallery", 101, &BuildGalleryScene},
    };
    return scenes;
}

void RegisterAllScenes() {
    for (const SceneEntry& scene : AllScenes()) {
        engine::SceneManager::Register(scene.name, scene.buildIndex, scene.builder);
    }
    // Set once, outside the loop, as one hook serves all the scenes.
    engine::SceneManager::SetSceneLeftHook(&StreetGame::SceneLeft);
}

// The same constant as the table's entry with build index 0.
std::string FirstScene() {
    return PlumvaleScenes::SplashScene;
}

}  // namespace scenes
