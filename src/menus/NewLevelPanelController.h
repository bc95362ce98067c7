#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ChooseLevels {

// The panel of a level not won yet: its number, points objective and tasks, and Play.
// It slides in from the left and out to the right.
class NewLevelPanelController : public engine::Component {
public:
    static constexpr float kSlideX = -200;
    static constexpr float kSlideAwayX = 2200;

    engine::Ref<engine::GameObject> newLevelPanel;
    engine::Ref<engine::GameObject> newLevelBackgPanel;
    engine::Ref<ui::Label> scoreObjective;
    engine::Ref<ui::Label> currentLevel;
    engine::Ref<engine::GameObject> taskPanel;
    std::vector<engine::Ref<engine::GameObject>> taskPanels;
    std::vector<engine::Ref<ui::Label>> taskObjectives;
    std::vector<engine::Ref<ui::Image>> taskSprites;
    engine::Ref<ui::Button> playButton;

    void Show();
    void Hide();
    void StartClicked();
    void CloseClicked();

private:
    engine::Routine InitializeObjects();
    engine::Routine HideDelayed();
    void Fill();
};

}  // namespace ChooseLevels
