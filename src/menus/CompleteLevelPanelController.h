#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ChooseLevels {

// The panel of a level won before: its number, best score against the objective, what each
// task collected with done and not-done marks, the stars, and Play. It slides in from the
// right and out to the left, opposite to the new-level panel.
class CompleteLevelPanelController : public engine::Component {
public:
    static constexpr float kSlideX = 200;
    static constexpr float kSlideAwayX = -2200;

    engine::Ref<engine::GameObject> completeLevelPanel;
    engine::Ref<engine::GameObject> completeBackgrPanel;
    engine::Ref<ui::Label> scoreObjective;
    engine::Ref<ui::Label> currentLevel;
    engine::Ref<engine::GameObject> taskPanel;
    std::vector<engine::Ref<engine::GameObject>> taskPanels;
    std::vector<engine::Ref<ui::Label>> taskObjectives;
    std::vector<engine::Ref<ui::Image>> taskSprites;
    std::vector<engine::Ref<engine::GameObject>> taskComplete;
    std::vector<engine::Ref<engine::GameObject>> taskIncomplete;
    // Lit in the order element 1, element 0, element 2 (the middle star first in the art).
    std::vector<engine::Ref<engine::GameObject>> stars;
    engine::Ref<ui::Button> playButton;

    void Show();
    void StartClicked();
    void CloseClicked();

protected:
    void Awake() override;

private:
    void Hide();
    engine::Routine InitializeObjects();
    engine::Routine HideDelayed();
    void Fill();
    void ShowStars(int rating);
};

}  // namespace ChooseLevels
