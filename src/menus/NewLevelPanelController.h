#pragma once

#include "menus/LevelPanel.h"
#include "platform/engine/Component.h"

namespace ChooseLevels {

// The panel of a level not won yet: its number, what it asks in words ("Score 44 points",
// "Catch 1 taxi") with the pictures, and Play. It slides in from the left and out to the
// right.
class NewLevelPanelController : public engine::Component {
public:
    static constexpr float kSlideX = -200;
    static constexpr float kSlideAwayX = 2200;

    LevelPanelView view;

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
