/*
 * Records the player's answer in the profile and hides the panel, opening the store page first for
 * the rate button.
 */
#include "menus/RatePanelController.h"

#include "core/Profile.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"

void RatePanelController::OnButtonNeverPressed() {
    Profile::SetRatePanelNeverClick(true);
    HidePanel();
}

void RatePanelController::OnButtonRateUsPressed() {
    engine::Application::OpenURL(storePageUrl);
    // Pressing the button is enough to set the same flag as Never.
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
