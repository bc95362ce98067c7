#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The main menu with its settings, profile, coin store, daily rewards and exit dialog.
void BuildMainMenuScene(engine::Scene& scene);

}  // namespace scenes
