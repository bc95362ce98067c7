#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Label.h"

namespace sdk {

class LocalAdService;

// The full-screen overlay of a rewarded video: a countdown and a close button. It follows
// the ad service every frame (on real time, so it runs while the game is paused) and goes
// when the video ends.
class AdOverlay : public engine::Component {
public:
    static constexpr const char* kObjectName = "RewardedVideoOverlay";

    // Opens the overlay in the running scene.
    static void Open();

protected:
    void Update() override;

private:
    static LocalAdService* Service();
    engine::Ref<ui::Label> countdown_;
};

}  // namespace sdk
