/*
 * Returns the shared street state to launch values on leaving the street scene.
 */
#include "street/StreetGame.h"

void StreetGame::Reset() {
    state = State{};
}

void StreetGame::SceneLeft(const std::string& sceneName) {
    if (sceneName == kSceneName) Reset();
}
