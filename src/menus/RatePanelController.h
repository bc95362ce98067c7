#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

// The rate-the-app panel that the street game shows after some games. Each button hides
// the panel afterwards; none plays a sound. A store page no browser opens is explained in the
// street's dialog.
class RatePanelController : public engine::Component {
public:
    // The game's store page, a setting of the build.
    std::string storePageUrl;
    // The object that carries the street's DialogController.
    engine::Ref<engine::GameObject> dialog;

    void OnButtonNeverPressed();
    void OnButtonRateUsPressed();
    void OnButtonRemindLaterPressed();

private:
    void HidePanel();
};
