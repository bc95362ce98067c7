#include "street/LosePanelController.h"

#include <string>

#include "core/GameManager.h"
#include "platform/sdk/AdTypes.h"
#include "services/MonetizationController.h"
#include "street/GameController.h"
#include "street/ResultPanel.h"

namespace {
bool VideoAvailable() {
    return MonetizationController::CanShowAdType(sdk::AdType::REWARDED_VIDEO);
}
}  // namespace

void LosePanelController::Awake() {
    // Emptied when the panel first comes up, before Show fills it in the same call.
    rows.Clear();
    if (newRecord) newRecord->SetActive(false);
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
    if (videoReady_ || !VideoAvailable()) return;
    if (rewardVideoButton && !GameController::IsContinued) rewardVideoButton->SetInteractable(true);
    videoReady_ = true;
}

void LosePanelController::Show(const std::vector<Task>& completedTasks, const GameOutcome& outcome,
                               LossReason reason) {
    ResultPanel::SlideIn(losePanel.get(), loseBackgrPanel.get());
    InitializeObjects(completedTasks, outcome);
    ShowLossReason(reason);
    fit_.Apply(loseBackgrPanel.get(), objectivesPanel.get(), rows);
    ResultPanel::ReportExperience();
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
    lossReasonText->gameObject().SetActive(key != nullptr);
    if (key) lossReasonText->SetTextKey(key);
}

void LosePanelController::Hide() {
    if (losePanel) losePanel->SetActive(false);
}

void LosePanelController::InitializeObjects(const std::vector<Task>& completedTasks,
                                            const GameOutcome& outcome) {
    ResultPanel::ShowExperienceAndCoins(levelFillLine.get(), coinsText.get(), outcome);
    if (GameManager::GameType() == ::GameType::Levels) {
        ResultPanel::FillLevelSummary(completedTasks, outcome, scoreLoseText.get(), newRecord.get(),
                                      objectivesPanel.get(), rows);
        return;
    }
    if (objectivesPanel) objectivesPanel->SetActive(false);
    if (scoreLoseText) scoreLoseText->text = std::to_string(outcome.score);
}

engine::Routine LosePanelController::AfterCallbackClosed(float delay) {
    // Run on the game controller: hold this panel by a weak handle across the wait.
    engine::Ref<LosePanelController> self(this);
    co_await engine::WaitForSecondsRealtime(delay);
    if (!self) co_return;
    self->videoReady_ = false;
    if (self->rewardVideoButton) self->rewardVideoButton->SetInteractable(false);
}
