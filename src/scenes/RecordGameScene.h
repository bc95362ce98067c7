#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The street scene that serves level games, record games and the tutorial: the camera, the
// street actors, the game controller and the street screen from its layout in content.
void BuildRecordGameScene(engine::Scene& scene);

}  // namespace scenes
