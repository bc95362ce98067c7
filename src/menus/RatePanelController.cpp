#include "menus/RatePanelController.h"

#include "core/Profile.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

void RatePanelController::OnButtonNeverPressed() {
    Profile::SetRatePanelNeverClick(true);
    HidePanel();
}

void RatePanelController::OnButtonRateUsPressed() {
    if (openUrl) {
        openUrl(storePageUrl);
    } else {
        engine::Log::Info("RatePanelController - no browser to open the store page");
    }
    Profile::SetRatePanelNeverClick(true);
    HidePanel();
}

void RatePanelController::OnButtonRemindLaterPressed() {
    Profile::SetRatePanelLaterClick(true);
    HidePanel();
}

void RatePanelController::HidePanel() {
    gameObject().SetActive(false);
}
