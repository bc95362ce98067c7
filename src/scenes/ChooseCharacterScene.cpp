#include "scenes/ChooseCharacterScene.h"

#include "platform/engine/GameObject.h"
#include "scenes/SceneStandIn.h"

namespace scenes {

void BuildChooseCharacterScene(engine::Scene&) {
    engine::GameObject::Create("ChooseCharacterScene").AddComponent<SceneStandIn>().sceneName =
        "ChooseCharacterScene";
}

}  // namespace scenes
