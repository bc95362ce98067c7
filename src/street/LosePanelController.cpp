/*
 * Fills the lose panel and keeps its video button in step with whether a rewarded video can be
 * shown. OnEnable disables the button and lowers videoReady_ when there is none; LateUpdate polls
 * while the flag is down, then raises it and enables the button, unless the game was already
 * continued. AfterCallbackClosed lowers the flag again after its delay, which restarts that
 * polling.
 */
#include "street/LosePanelController.h"

#include "platform/sdk/AdTypes.h"
#include "services/MonetizationController.h"
#include "street/GameController.h"

namespace {
bool VideoAvailable() {
    return MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO);
}
}  // namespace

void LosePanelController::Awake() {
    // Emptied when the panel first comes up, before Show fills it in the same call.
    summary.Clear();
}

void LosePanelController::OnEnable() {
    if (!VideoAvailable()) {
        if (rewardVideoButton) rewardVideoButton->SetInteractable(false);
        videoReady_ = false;
    } else if (GameController::IsContinued && rewardVideoButton) {
        rewardVideoButton->gameObject().SetActive(false);
    }
}

void LosePanelController::LateUpdate() {
    // The flag is tested first, so this step asks for a video only while the button waits for one.
    if (videoReady_ || !VideoAvailable()) return;
    if (rewardVideoButton && !GameController::IsContinued) rewardVideoButton->SetInteractable(true);
    videoReady_ = true;
}

void LosePanelController::Show(const std::vector<Task>& completedTasks, const GameOutcome& outcome,
                               LossReason reason) {
    summary.Show(completedTasks, outcome, outcome.score);
    ShowLossReason(reason);
}

const char* LosePanelController::LossReasonKey(LossReason reason) {
    switch (reason) {
        case LossReason::BarBurst:
            return "LoseReason.BarBurst";
        case LossReason::CaughtFarting:
            return "LoseReason.CaughtFarting";
        case LossReason::None:
            break;
    }
    return nullptr;
}

void LosePanelController::ShowLossReason(LossReason reason) {
    if (!lossReasonText) return;
    const char* key = LossReasonKey(reason);
    // A reason without a key hides the line, so the text of an earlier loss does not stay up.
    lossReasonText->gameObject().SetActive(key != nullptr);
    if (key) lossReasonText->SetTextKey(key);
}

void LosePanelController::Hide() {
    summary.Hide();
}

engine::Routine LosePanelController::AfterCallbackClosed(float delay) {
    // Run on the game controller: hold this panel by a weak handle across the wait.
    engine::Ref<LosePanelController> self(this);
    co_await engine::WaitForSecondsRealtime(delay);
    if (!self) co_return;
    self->videoReady_ = false;
    if (self->rewardVideoButton) self->rewardVideoButton->SetInteractable(false);
}
