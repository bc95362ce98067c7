#pragma once

#include <vector>

#include "menus/LevelPanel.h"
#include "platform/engine/Component.h"

namespace ChooseLevels {

// The panel of a level won before: its number, what it asks in words with the best score
// against the points target and what each task collected beside them ("640/42", "1/1"), done
// and not-done marks, the stars, and Play. It slides in from the right and out to the left,
// opposite to the new-level panel.
class CompleteLevelPanelController : public engine::Component {
public:
    static constexpr float kSlideX = 200;
    static constexpr float kSlideAwayX = -2200;

    LevelPanelView view;
    engine::Ref<ui::Label> scoreCollected;              // best score "/" points target, one label
    std::vector<engine::Ref<ui::Label>> taskCollected;  // collected "/" objective per row
    std::vector<engine::Ref<engine::GameObject>> taskComplete;
    std::vector<engine::Ref<engine::GameObject>> taskIncomplete;
    // Lit in the order element 1, element 0, element 2 (the middle star first in the art).
    std::vector<engine::Ref<engine::GameObject>> stars;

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
