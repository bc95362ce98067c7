/*
 * Fills the level and experience widgets once in Awake, while the sign-in notice is set again
 * whenever the panel is enabled. Widget references are checked before use, so a panel without some
 * of them still works.
 */
#include "menus/CanvasProfilePanel.h"

#include "core/GameManager.h"
#include "menus/BrowserLink.h"
#include "menus/PlayerLevelProgress.h"
#include "platform/sdk/GameServices.h"

void CanvasProfilePanel::Awake() {
    if (playmarket) playmarket->gameObject().SetActive(true);
    if (levelCount) levelCount->SetTextKeyFormatted("Profile.Level", GameManager::PlayerLevel());
    // The text and the bar are filled together; if either is missing, neither is set.
    if (expProgress && expImageProgress) {
        const auto progress = PlayerLevelProgress::Current();
        expImageProgress->fillAmount = progress.fill;
        // The top level has no next threshold: its experience alone.
        if (progress.topLevel) {
            expProgress->SetTextKeyFormatted("Profile.MaxExperience", progress.experience);
        } else {
            expProgress->SetTextKeyFormatted("Profile.ExpProgress", progress.experience,
                                             progress.nextExperience);
        }
    }
}

void CanvasProfilePanel::OnEnable() {
    // The connection can change between two openings, so this cannot stay in Awake.
    if (notSignedIn) notSignedIn->SetActive(!GameManager::isConnectedToProfileServices);
}

void CanvasProfilePanel::OnExitButtonPressed() {
    gameObject().SetActive(false);
}

void CanvasProfilePanel::OnStoreButtonPressed() {
    BrowserLink::Open(storePageUrl, dialog.get());
}

void CanvasProfilePanel::OnLeaderBoardButtonPressed() {
    if (!GameManager::isConnectedToProfileServices) return;
    sdk::GameServices::ShowLeaderboardUI();
}
