/*
 * Runs the store's rewarded video button, from checking that an ad can be shown to paying for a
 * finished one. A press starts the video through CheckRewardButton, and onRewardedVideoClosed pays
 * and refreshes the labels. While isVideoReady is false, FixedUpdate keeps looking for an ad and
 * turns the button on again; while it is true, that polling rests. The remaining counts are kept
 * in Profile rather than here, and Start must have registered this object before a callback can
 * arrive.
 */
#include "menus/GameStoreController.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/Progress.h"
#include "menus/TimersHelper.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Ads.h"
#include "services/MonetizationController.h"

namespace {
constexpr auto kStoreTimer = TimersHelper::Timers::GameStoreRewardButtonTimer;
constexpr auto kVideo = static_cast<std::size_t>(GameStoreController::REWARDED_VIDEO_BUTTON);
}  // namespace

void GameStoreController::Start() {
    sdk::Ads::setRewardedVideoCallbacks(this);
}

void GameStoreController::OnEnable() {
    if (storeCoins) storeCoins->SetText(std::to_string(GameManager::PlayerCoins()));
    // Only the negative case is handled here; turning the button back on is left to FixedUpdate.
    if (!MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO)) {
        isVideoReady = false;
        SetVideoButtonInteractable(false);
    }
    // Whichever screen opens the store, it shows the videos left in the current window.
    CheckLimits();
}

void GameStoreController::FixedUpdate() {
    if (isVideoReady || !MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO)) return;
    // With no videos left the flag stays false, so polling goes on and the button returns once the
    // limits are restored.
    if (Profile::GamestoreLimitsPerDay()[kVideo] <= 0) return;
    isVideoReady = true;
    SetVideoButtonInteractable(true);
}

void GameStoreController::SetVideoButtonInteractable(bool value) {
    if (rewardVideoButton) rewardVideoButton->SetInteractable(value);
}

void GameStoreController::CheckLimits() {
    if (CheckTimer()) {
        // The stored limits must be reset before the texts are set, because SetInteractable reads
        // them from Profile and not from the array passed along. No new window is stamped here.
        ResetCurrnetLimits();
        SetLimitTexts(Profile::GamestoreMaxLimitsPerDay());
    } else {
        SetLimitTexts(Profile::GamestoreLimitsPerDay());
    }
}

bool GameStoreController::CheckTimer() {
    return TimersHelper::CheckTimer(kStoreTimer);
}

void GameStoreController::ResetCurrnetLimits() {
    Profile::SetGamestoreLimitsPerDay(Profile::GamestoreMaxLimitsPerDay());
}

void GameStoreController::SetLimitTexts(const std::array<std::int32_t, 5>& limits) {
    // Only the video button has a control; the other places of the arrays have none.
    if (!isVideoReady) {
        // Without an ad the count is still shown, but the button stays off even when videos are
        // left.
        SetVideoButtonInteractable(false);
        SetLimitText(REWARDED_VIDEO_BUTTON, limits[kVideo]);
        return;
    }
    SetLimitText(REWARDED_VIDEO_BUTTON, limits[kVideo]);
    SetInteractable(REWARDED_VIDEO_BUTTON);
}

void GameStoreController::SetLimitText(int indexButton) {
    SetLimitText(indexButton,
                 Profile::GamestoreLimitsPerDay()[static_cast<std::size_t>(indexButton)]);
}

void GameStoreController::SetLimitText(int indexButton, std::int32_t count) {
    const auto i = static_cast<std::size_t>(indexButton);
    ui::Label* label = limitTexts[i].get();
    // A place without a label or a text key is skipped.
    if (!label || localizationKeys[i].empty()) return;
    label->SetTextKeyFormatted(localizationKeys[i], count);
}

void GameStoreController::SetInteractable(int indexButton) {
    const auto i = static_cast<std::size_t>(indexButton);
    ui::Label* label = limitTexts[i].get();
    if (!label) return;
    // The button the label sits in.
    for (engine::Transform* t = label->transform().parent(); t; t = t->parent()) {
        // The search climbs from the label's parent and stops at the nearest button. A count of 1
        // turns it on and 0 turns it off; if no button is found, nothing changes.
        if (auto* button = t->gameObject().GetComponent<ui::Button>()) {
            button->SetInteractable(Profile::GamestoreLimitsPerDay()[i] > 0);
            return;
        }
    }
}

void GameStoreController::CheckRewardButton() {
    if (Profile::GamestoreLimitsPerDay()[kVideo] <= 0) {
        SetVideoButtonInteractable(false);  // none left in this window
        return;
    }
    if (MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO)) {
        // Set before the call, so a callback that arrives while the video is being started is
        // already recognised as this store's.
        videoStarted = true;
        MonetizationController::ShowRewardedVideoTo(MonetizationController::PlacementGameStore,
                                                    *this);
        return;
    }
    // Clearing the flag makes FixedUpdate look for the next available ad.
    isVideoReady = false;
    SetVideoButtonInteractable(false);
}

// The button shows the videos left after the one just paid.
void GameStoreController::CheckLimit(int indexButton) {
    SetLimitText(indexButton);
    SetInteractable(indexButton);
}

void GameStoreController::onRewardedVideoClosed(bool finished) {
    // Only a video this store started pays here, and only once.
    if (!std::exchange(videoStarted, false)) return;
    if (!finished) {
        // A video broken off pays nothing and leaves the limits alone. The button returns when
        // FixedUpdate finds an ad.
        isVideoReady = false;
        SetVideoButtonInteractable(false);
        return;
    }
    // The first reward after a window ended opens the next one.
    Progress::GrantVideoCoins(
        {Progress::VideoPlace::GameStore, kCoinsPerVideo, REWARDED_VIDEO_BUTTON,
         CheckTimer() ? std::optional(TimersHelper::StampNow()) : std::nullopt});
    SetCoins();
    CheckLimit(REWARDED_VIDEO_BUTTON);
    // CheckLimit may just have turned the button on because videos are left, so it is turned off
    // again here. The flag is still true, which keeps FixedUpdate idle until AfterCallbackClosed
    // clears it half a second later; only then can the button return.
    SetVideoButtonInteractable(false);
    StartRoutine(AfterCallbackClosed());
}

engine::Routine GameStoreController::AfterCallbackClosed() {
    co_await engine::WaitForSecondsRealtime(kAfterCloseSeconds);
    isVideoReady = false;
}

void GameStoreController::onRewardedVideoShowFailed() {
    // Forgetting the started video means a later close callback cannot pay for it.
    videoStarted = false;
    isVideoReady = false;
    SetVideoButtonInteractable(false);
}

// Loading only writes to the log; the button depends on polling CanShowAdType instead.
void GameStoreController::onRewardedVideoLoaded(bool) {
    engine::Log::Info("Video loaded");
}
void GameStoreController::onRewardedVideoShown() {
    engine::Log::Info("Video shown");
}
void GameStoreController::onRewardedVideoClicked() {
    engine::Log::Info("Video clicked");
}
void GameStoreController::onRewardedVideoExpired() {
    engine::Log::Info("Video expired");
}

void GameStoreController::CloseGameStore() {
    if (!gameStore) return;
    gameStore->SetActive(false);
    // Brings the screen's own balance up to date as the overlay goes away.
    SetCoins();
}

void GameStoreController::SetCoins() {
    const std::string coins = std::to_string(GameManager::PlayerCoins());
    if (playerCoins) playerCoins->SetText(coins);
    if (storeCoins) storeCoins->SetText(coins);
}
