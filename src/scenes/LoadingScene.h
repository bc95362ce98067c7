#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The loading scene: LoadingScreenController and a bar that moves while the street loads.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
