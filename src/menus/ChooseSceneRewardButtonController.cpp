/*
 * Runs a rewarded-video button with a limited number of rewards per time window. FixedUpdate works
 * in one of two modes chosen by showTimeCounter: it refreshes the countdown, or it waits for a
 * video to load and then reopens the button. A press goes through CheckRewardButton to the ad, and
 * the result returns in the listener callbacks, which pay the coins and close the button. The
 * remaining count lives in Profile, while isVideoReady records whether the button has been opened
 * for a loaded video.
 */
#include "menus/ChooseSceneRewardButtonController.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/Progress.h"
#include "menus/TimersHelper.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Ads.h"
#include "services/MonetizationController.h"

namespace {
constexpr auto kScreenTimer = TimersHelper::Timers::CustomizationScreenRewardButtonTimer;

bool VideoLoaded() {
    return MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO);
}
}  // namespace

void ChooseSceneRewardButtonController::Start() {
    SetCoins();
    sdk::Ads::setRewardedVideoCallbacks(this);
    CheckLimits();
}

void ChooseSceneRewardButtonController::OnEnable() {
    if (!VideoLoaded()) {
        // Clearing the flag along with the button matters: FixedUpdate reopens the button only
        // while isVideoReady is false.
        isVideoReady = false;
        SetButtonInteractable(false);
    }
}

void ChooseSceneRewardButtonController::FixedUpdate() {
    // While the countdown runs, the return below skips the video check, so a loaded video cannot
    // open the button before the window ends.
    if (showTimeCounter) {
        tick += engine::Time::fixedDeltaTime;
        if (tick >= kCountdownPeriod) {
            tick = 0;
            SetTime();
        }
        return;
    }
    if (!isVideoReady && VideoLoaded() && Profile::CustomScreenLimitsPerDay() > 0) {
        isVideoReady = true;
        SetButtonInteractable(true);
    }
}

void ChooseSceneRewardButtonController::SetButtonInteractable(bool value) {
    if (rewardButton) rewardButton->SetInteractable(value);
}

void ChooseSceneRewardButtonController::ShowAvailable() {
    if (limitText && !localizationKeys[0].empty()) limitText->SetTextKey(localizationKeys[0]);
}

void ChooseSceneRewardButtonController::ShowCountdown() {
    if (!limitText || localizationKeys[1].empty()) return;
    limitText->SetTextKeyFormatted(localizationKeys[1],
                                   TimersHelper::CountdownTimer(kScreenTimer).value_or(""));
}

// An ended window refills the count, whatever was left of it. Otherwise remaining rewards show the
// normal label, and a count of 0 closes the button and starts the countdown, with its first text
// shown at once.
void ChooseSceneRewardButtonController::CheckLimits() {
    if (CheckTimer()) {
        showTimeCounter = false;
        ResetCurrnetLimits();
        ShowAvailable();
    } else if (Profile::CustomScreenLimitsPerDay() > 0) {
        showTimeCounter = false;
        ShowAvailable();
    } else {
        SetButtonInteractable(false);
        showTimeCounter = true;
        ShowCountdown();
    }
}

bool ChooseSceneRewardButtonController::CheckTimer() {
    return TimersHelper::CheckTimer(kScreenTimer);
}

void ChooseSceneRewardButtonController::ResetCurrnetLimits() {
    Profile::SetCustomScreenLimitsPerDay(Profile::CustomScreenMaxLimitsPerDay());
}

void ChooseSceneRewardButtonController::SetTime() {
    // When the window ends during the countdown, the label, the mode and the count are all
    // restored here, and the button opens at once if a video is loaded.
    if (CheckTimer()) {
        ShowAvailable();
        showTimeCounter = false;
        if (VideoLoaded()) {
            isVideoReady = true;
            SetButtonInteractable(true);
        }
        tick = 0;
        ResetCurrnetLimits();
    } else {
        ShowCountdown();
    }
}

void ChooseSceneRewardButtonController::CheckRewardButton() {
    if (Profile::CustomScreenLimitsPerDay() <= 0) {
        SetButtonInteractable(false);  // none left in this window
        return;
    }
    if (VideoLoaded()) {
        // Set before the ad is shown, because onRewardedVideoClosed ignores a close that arrives
        // without this flag.
        videoStarted = true;
        MonetizationController::ShowRewardedVideoTo(MonetizationController::PlacementDefault,
                                                    *this);
        return;
    }
    isVideoReady = false;
    SetButtonInteractable(false);
}

// After the video just paid: the last one of the day closes the button until the next window.
void ChooseSceneRewardButtonController::CheckLimit(int) {
    if (Profile::CustomScreenLimitsPerDay() <= 0) {
        SetButtonInteractable(false);
        showTimeCounter = true;  // the countdown shows at the next refresh, within 1 s
    }
}

void ChooseSceneRewardButtonController::onRewardedVideoClosed(bool finished) {
    // Only a video this button started pays here, and only once.
    if (!std::exchange(videoStarted, false)) return;
    // A video broken off early pays nothing and uses up no reward. The button waits until
    // FixedUpdate finds a video loaded.
    if (!finished) {
        isVideoReady = false;
        SetButtonInteractable(false);
        return;
    }
    // The first reward after a window ended opens the next one.
    Progress::GrantVideoCoins(
        {Progress::VideoPlace::CharacterScreen, kCoinsPerVideo, 0,
         CheckTimer() ? std::optional(TimersHelper::StampNow()) : std::nullopt});
    SetCoins();
    // Must follow the grant, since it decides from the count that is left whether the countdown
    // begins.
    CheckLimit(0);
    // Closes the button even when rewards remain. isVideoReady stays true for another half second,
    // which holds FixedUpdate back; once AfterCallbackClosed clears it, a loaded video and a
    // positive count open the button again.
    SetButtonInteractable(false);
    StartRoutine(AfterCallbackClosed());
}

engine::Routine ChooseSceneRewardButtonController::AfterCallbackClosed() {
    co_await engine::WaitForSecondsRealtime(kAfterCloseSeconds);
    isVideoReady = false;
}

void ChooseSceneRewardButtonController::onRewardedVideoShowFailed() {
    // Drops the claim to a reward, so a later close of some other video is not paid here.
    videoStarted = false;
    isVideoReady = false;
    SetButtonInteractable(false);
}

void ChooseSceneRewardButtonController::SetCoins() {
    if (playerCoins) playerCoins->SetText(std::to_string(GameManager::PlayerCoins()));
}
