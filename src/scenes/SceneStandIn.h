#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace scenes {

// Holds the place of a scene that is not in this build yet: it says so in one log line and
// goes back to the main menu, so no button leads to an empty screen.
class SceneStandIn final : public engine::Component {
public:
    std::string sceneName;

protected:
    void Start() override;
};

}  // namespace scenes
