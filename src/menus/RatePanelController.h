#pragma once

#include <string>

#include "platform/engine/Component.h"

// The rate-the-app panel that the street game shows after some games. Each button hides
// the panel afterwards; none plays a sound.
class RatePanelController : public engine::Component {
public:
    // The game's store page, a setting of the build.
    std::string storePageUrl;

    void OnButtonNeverPressed();
    void OnButtonRateUsPressed();
    void OnButtonRemindLaterPressed();

private:
    void HidePanel();
};
