/*
 * Builds the rewarded-video screen, then polls the ad service each frame to refresh the countdown.
 * The close button only tells the service; the overlay removes itself at its next update, once the
 * service no longer shows a video.
 */
#include "platform/sdk/AdOverlay.h"

#include <cmath>

#include "platform/sdk/Ads.h"
#include "platform/sdk/LocalAdService.h"
#include "platform/sdk/OverlayBuilder.h"

namespace sdk {

LocalAdService* AdOverlay::Service() {
    // Null when the installed service is of another type, in which case the overlay closes.
    return dynamic_cast<LocalAdService*>(&Ads::Service());
}

void AdOverlay::Open() {
    auto& screen = OverlayBuilder::Screen(kObjectName);
    OverlayBuilder::AddLabel(screen, "Title", "", {0.5f, 0.6f}, {1200, 120}, 80)
        .SetTextKey("Ads.RewardedVideo");
    auto& countdown =
        OverlayBuilder::AddLabel(screen, "Countdown", "", {0.5f, 0.45f}, {1200, 100}, 60);
    OverlayBuilder::AddButton(screen, "Close", "X", {0.94f, 0.9f}, {150, 150}, [] {
        if (LocalAdService* service = Service()) service->CloseVideo();
    });
    screen.AddComponent<AdOverlay>().countdown_ = &countdown;
}

void AdOverlay::Update() {
    LocalAdService* service = Service();
    if (!service || !service->IsShowing()) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    // Rounded up: 4.2 seconds left reads as 5.
    if (countdown_)
        countdown_->SetTextKeyFormatted("Ads.RewardIn",
                                        static_cast<int>(std::ceil(service->SecondsLeft())));
}

}  // namespace sdk
