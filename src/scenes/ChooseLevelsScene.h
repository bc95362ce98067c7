#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The level selection (a stand-in that says so and returns to the main menu).
void BuildChooseLevelsScene(engine::Scene& scene);

}  // namespace scenes
