/*
 * Builds the rewarded-video screen, then polls the ad service each frame; the close button only
 * asks the service to stop, and the screen goes once no video is reported showing.
 */
#include "platform/sdk/AdOverlay.h"

#include <cmath>

#include "platform/sdk/Ads.h"
#include "platform/sdk/LocalAdService.h"
#include "platform/sdk/OverlayBuilder.h"
#include "platform/ui/KeyShortcut.h"

namespace sdk {

// Null when the active ad service is of another type, so both callers test the result.
LocalAdService* AdOverlay::Service() {
    return dynamic_cast<LocalAdService*>(&Ads::Service());
}

void AdOverlay::Open() {
    auto& screen = OverlayBuilder::Screen(kObjectName);
    OverlayBuilder::AddLabel(screen, "Title", "", {0.5f, 0.6f}, {1200, 120}, 80)
        .SetTextKey("Ads.RewardedVideo");
    auto& countdown =
        OverlayBuilder::AddLabel(screen, "Countdown", "", {0.5f, 0.45f}, {1200, 100}, 60);
    auto& close = OverlayBuilder::AddButton(screen, "Close", "X", {0.94f, 0.9f}, {150, 150}, [] {
        if (LocalAdService* service = Service()) service->CloseVideo();
    });
    // Back (Esc) leaves the video as its X does: early, without the reward.
    close.gameObject().AddComponent<ui::KeyShortcut>().key = ui::Key::Escape;
    screen.AddComponent<AdOverlay>().countdown_ = &countdown;
}

void AdOverlay::Update() {
    LocalAdService* service = Service();
    // Returning here also keeps the countdown below from using a null service.
    if (!service || !service->IsShowing()) {
        engine::GameObject::Destroy(&gameObject());
        return;
    }
    // Rounds up: 4.2 seconds left shows 5, and 0 appears only when no time remains.
    if (countdown_)
        countdown_->SetTextKeyFormatted("Ads.RewardIn",
                                        static_cast<int>(std::ceil(service->SecondsLeft())));
}

}  // namespace sdk
