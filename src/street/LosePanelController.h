#pragma once

#include <vector>

#include "core/ChooseLevelController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "street/LossReason.h"
#include "street/ResultPanelFit.h"
#include "street/Task.h"
#include "street/TaskRows.h"

// The lose panel: the summary of a lost game and the rewarded video that continues it once.
class LosePanelController : public engine::Component {
public:
    engine::Ref<engine::GameObject> losePanel;
    engine::Ref<engine::GameObject> loseBackgrPanel;
    engine::Ref<ui::Label> scoreLoseText;
    engine::Ref<engine::GameObject> newRecord;
    engine::Ref<engine::GameObject> objectivesPanel;
    TaskRows rows;
    engine::Ref<ui::Button> rewardVideoButton;
    engine::Ref<ui::Label> coinsText;
    engine::Ref<ui::Image> levelFillLine;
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
    ResultPanelFit fit_;
    void InitializeObjects(const std::vector<Task>& completedTasks, const GameOutcome& outcome);
    void ShowLossReason(LossReason reason);

    bool videoReady_ = true;
};
