#pragma once

#include <memory>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace LoadingScreen {

// The loading scene: loads the scene that GameManager::SceneLoad names in the background
// and lets it replace this one once no street component of a previous game is still
// building its objects.
class LoadingScreenController : public engine::Component {
public:
    static constexpr const char* kTypeName = "LoadingScreenController";

    // The pending load, for the loading scene's progress bar.
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return currentScene; }

protected:
    void Start() override;

private:
    engine::Routine LoadScene();

    std::shared_ptr<engine::AsyncOperation> currentScene;
};

}  // namespace LoadingScreen
