#pragma once

#include <string>
#include <vector>

#include "platform/engine/SceneManager.h"

namespace scenes {

struct SceneEntry {
    std::string name;
    int buildIndex;
    engine::SceneManager::Builder builder;
};

// Every scene of the game by name and build position, in one place.
const std::vector<SceneEntry>& AllScenes();
void RegisterAllScenes();
// The scene the game opens with when no --scene is given.
std::string FirstScene();

}  // namespace scenes
