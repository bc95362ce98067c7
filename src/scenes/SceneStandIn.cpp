/*
 * Logs sceneName and asks for the main menu on Start, so the name has to be set before Start runs.
 */
#include "scenes/SceneStandIn.h"

#include "core/PlumvaleScenes.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

namespace scenes {

void SceneStandIn::Start() {
    engine::Log::Info(sceneName + ": this screen is not in the game yet; back to the main menu");
    engine::SceneManager::LoadScene(LoadingScreen::PlumvaleScenes::MainMenuScene);
}

}  // namespace scenes
