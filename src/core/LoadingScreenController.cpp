#include "core/LoadingScreenController.h"

#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace LoadingScreen {

void LoadingScreenController::Start() {
    StartRoutine(LoadScene());
}

engine::Routine LoadingScreenController::LoadScene() {
    const std::string scene = GameManager::SceneLoad();
    currentScene = engine::SceneManager::LoadSceneAsync(scene);
    if (currentScene->failed()) co_return;  // the manager said why, in one error line
    currentScene->allowSceneActivation = false;
    co_await engine::WaitUntil([] { return GameManager::IsRecordGameLoaded(); });
    currentScene->allowSceneActivation = true;
}

}  // namespace LoadingScreen
