#pragma once

#include <vector>

#include "core/ChooseLevelController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "street/LossReason.h"
#include "street/ResultPanel.h"
#include "street/Task.h"

// The lose panel: the summary of a lost game and the rewarded video that continues it once.
class LosePanelController : public engine::Component {
public:
    // The panel, its score, rows, coins and experience bar, filled as the win panel's are.
    ResultPanel summary;
    engine::Ref<ui::Button> rewardVideoButton;
    // One line under the summary: why the game was lost.
    engine::Ref<ui::Label> lossReasonText;

    // The sheet key of the line for a reason; null for none.
    static const char* LossReasonKey(LossReason reason);

    void Show(const std::vector<Task>& completedTasks, const GameOutcome& outcome,
              LossReason reason);
    void Hide();
    engine::Routine AfterCallbackClosed(float delay);

    bool videoReady() const { return videoReady_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowLossReason(LossReason reason);

    bool videoReady_ = true;
};
