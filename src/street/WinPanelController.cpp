/*
 * Fills the win panel from a GameOutcome and runs its double-coins offer. Show keeps the outcome,
 * because the video's result arrives later through the listener callbacks and the reward is paid
 * from what was kept. The parts of the offer are linked by videoReady_: a missing or failed video
 * clears it, and LateUpdate then polls until a video is available and switches the offer on again.
 * A finished video pays at once and hides the button; an unfinished one hides it a second later,
 * unpaid.
 */
#include "street/WinPanelController.h"

#include <string>

#include "core/ContentLimits.h"
#include "core/GameManager.h"
#include "core/Progress.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdTypes.h"
#include "platform/sdk/Ads.h"
#include "services/MonetizationController.h"
#include "street/ResultPanel.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

bool VideoAvailable() {
    return MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO);
}
}  // namespace

void WinPanelController::Awake() {
    sdk::Ads::setRewardedVideoCallbacks(this);
    summary.Clear();
    ShowStars(0);
    if (doubleCoinsButton)
        doubleCoinsAnimator = doubleCoinsButton->gameObject().GetComponent<ui::Animator>();
}

void WinPanelController::OnEnable() {
    if (!VideoAvailable()) DisableDoubleCoins();
}

// Since videoReady_ starts true, this does nothing until DisableDoubleCoins or a video callback
// clears it. From then on it asks each frame and re-enables the offer on the first frame that has
// a video.
void WinPanelController::LateUpdate() {
    if (videoReady_ || !VideoAvailable()) return;
    if (doubleCoinsButton) doubleCoinsButton->SetInteractable(true);
    SetPlay(true);
    videoReady_ = true;
}

void WinPanelController::SetPlay(bool value) {
    if (doubleCoinsAnimator) doubleCoinsAnimator->SetBool(kPlayParameter, value);
}

void WinPanelController::DisableDoubleCoins() {
    if (doubleCoinsButton) doubleCoinsButton->SetInteractable(false);
    SetPlay(false);
    videoReady_ = false;
}

void WinPanelController::Show(const std::vector<Task>& completedTasks, const GameOutcome& outcome) {
    outcome_ = outcome;
    // The game controller registered first; the double-coins reward needs this panel to be
    // the listener while its video plays, so it takes the registration again here.
    sdk::Ads::setRewardedVideoCallbacks(this);
    // Showing the panel first runs its Awake, which empties what the lines below fill.
    summary.Show(completedTasks, outcome, outcome.roundedPoints);
    ShowNextLevelButton();
    ShowStars(outcome.rating);
}

void WinPanelController::Hide() {
    summary.Hide();
}

void WinPanelController::ShowNextLevelButton() {
    if (!nextLevelButton) return;
    const bool lastLevel =
        ContentLimits::IsLastLevel(GameManager::SelectedChapter(), GameManager::SelectedLevel());
    engine::GameObject& button = *nextLevelButton;
    // Child 0 carries the picture, child 1 shows on ordinary levels and child 2 on the last one.
    // The count checks let a button with fewer children through.
    if (button.childCount() > 0) {
        if (auto* image = button.GetChild(0)->GetComponent<ui::Image>()) {
            image->sprite = lastLevel ? finish : nextLevel;
            if (lastLevel) image->SetNativeSize();
        }
    }
    if (button.childCount() > 1) button.GetChild(1)->SetActive(!lastLevel);
    if (button.childCount() > 2) button.GetChild(2)->SetActive(lastLevel);
}

// The stars add up: rating 1 shows twoStars, rating 2 adds oneStar, and exactly 3 adds threeStars.
// Awake passes 0, which hides them all.
void WinPanelController::ShowStars(std::int32_t rating) {
    SetShown(twoStars, rating >= 1);
    SetShown(oneStar, rating >= 2);
    SetShown(threeStars, rating == 3);
}

void WinPanelController::OnDoubleCoinsButtonPressed() {
    if (VideoAvailable()) {
        MonetizationController::ShowRewardedVideo(MonetizationController::PlacementDefault);
    } else {
        // Availability can change after the button was enabled, so it is asked again at the press.
        DisableDoubleCoins();
    }
}

void WinPanelController::onRewardedVideoShowFailed() {
    SetPlay(false);
    videoReady_ = false;
}

void WinPanelController::onRewardedVideoClosed(bool finished) {
    if (!finished) {
        StartRoutine(AfterCallbackClosed(1));
        return;
    }
    if (summary.coinsText) summary.coinsText->text = std::to_string(outcome_.videoCoinsText);
    Progress::GrantVideoCoins({Progress::VideoPlace::WinPanel, outcome_.videoCoins, 0, {}});
    SetShown(levelsButton, true);
    // Once the button is hidden, this win cannot be doubled by another press.
    if (doubleCoinsButton) doubleCoinsButton->gameObject().SetActive(false);
}

engine::Routine WinPanelController::AfterCallbackClosed(float delay) {
    // Real time, so the wait ends even while game time is stopped.
    co_await engine::WaitForSecondsRealtime(delay);
    videoReady_ = false;  // the offer is gone
    if (doubleCoinsButton) doubleCoinsButton->gameObject().SetActive(false);
}
