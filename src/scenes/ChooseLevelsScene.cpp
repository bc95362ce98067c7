#include "scenes/ChooseLevelsScene.h"

#include "platform/engine/GameObject.h"
#include "scenes/SceneStandIn.h"

namespace scenes {

void BuildChooseLevelsScene(engine::Scene&) {
    engine::GameObject::Create("ChooseLevelsScene").AddComponent<SceneStandIn>().sceneName =
        "ChooseLevelsScene";
}

}  // namespace scenes
