#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The character selection (a stand-in that says so and returns to the main menu).
void BuildChooseCharacterScene(engine::Scene& scene);

}  // namespace scenes
