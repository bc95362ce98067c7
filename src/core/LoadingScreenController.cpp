#include "core/LoadingScreenController.h"

#include "core/GameManager.h"
#include "core/PlumvaleScenes.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace LoadingScreen {

void LoadingScreenController::Start() {
    StartRoutine(LoadScene());
}

engine::Routine LoadingScreenController::LoadScene() {
    std::string scene = GameManager::SceneLoad();
    // Opened with nothing (or something unknown) to load, e.g. straight from the command
    // line: the player goes on to the main menu rather than waiting on a bar that never fills.
    if (!engine::SceneManager::IsRegistered(scene)) {
        engine::Log::Warning("Loading: no scene \"" + scene + "\" to load; opening the main menu");
        scene = PlumvaleScenes::MainMenuScene;
    }
    currentScene = engine::SceneManager::LoadSceneAsync(scene);
    if (currentScene->failed()) co_return;  // the manager said why, in one error line
    currentScene->allowSceneActivation = false;
    co_await engine::WaitUntil([] { return GameManager::IsRecordGameLoaded(); });
    currentScene->allowSceneActivation = true;
}

}  // namespace LoadingScreen
