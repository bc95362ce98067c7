#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The start-up scene: its picture and bar, and SplashScreenImpl with the catalogues.
void BuildSplashScene(engine::Scene& scene);

}  // namespace scenes
