/*
 * Stores the player's answer in the profile and then hides the panel. Rating sets the same flag as
 * Never, whether or not the store page opened.
 */
#include "menus/RatePanelController.h"

#include "core/Profile.h"
#include "menus/BrowserLink.h"

void RatePanelController::OnButtonNeverPressed() {
    Profile::SetRatePanelNeverClick(true);
    HidePanel();
}

void RatePanelController::OnButtonRateUsPressed() {
    BrowserLink::Open(storePageUrl, dialog.get());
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
