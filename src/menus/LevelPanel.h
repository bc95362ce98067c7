#pragma once

#include <string>
#include <vector>

#include "core/data/LevelData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ChooseLevels {

// What the new-level and completed-level panels do alike: they slide in from one side and
// out to the other on real time, name the selected level, list its tasks and start it
// through the loading scene.
class LevelPanel {
public:
    static constexpr float kSlideOutSeconds = 0.5f;
    static constexpr float kSlideHoldSeconds = 0.06f;
    static constexpr float kSlideInSeconds = 0.2f;
    static constexpr double kHideDelaySeconds = 1;

    static constexpr const char* kLevelLabelKey = "Levels.LevelLabel";  // "LEVEL {0}-{1}"
    // The selected level's label, counted from 1: "LEVEL 2-5" for chapter index 1, level
    // index 4 (in the current language).
    static void ShowLevelLabel(ui::Label* label);
    // The level asset of the current chapter and selected level, or null.
    static AssetRef<LevelData> SelectedLevelData();

    // Every row hidden, Play pressable again, the panel shown and its body sliding in from x.
    static void Show(engine::GameObject* panel, engine::GameObject* body,
                     const std::vector<engine::Ref<engine::GameObject>>& rows,
                     ui::Button* playButton, float fromX);
    static void SlideOut(engine::GameObject* body, float viaX, float toX);
    // Task rows: row i shows task i's picture and the text `objective(i)`; the task panel is
    // hidden when the level has no tasks. Returns the number of rows filled.
    template <class ObjectiveText>
    static std::size_t FillTasks(const LevelData& level, engine::GameObject* taskPanel,
                                 const std::vector<engine::Ref<engine::GameObject>>& rows,
                                 const std::vector<engine::Ref<ui::Label>>& objectives,
                                 const std::vector<engine::Ref<ui::Image>>& sprites,
                                 ObjectiveText objective) {
        if (level.tasks.empty()) {
            if (taskPanel) taskPanel->SetActive(false);
            return 0;
        }
        if (taskPanel) taskPanel->SetActive(true);
        std::size_t i = 0;
        for (; i < level.tasks.size() && i < rows.size(); ++i) {
            const auto& task = level.tasks[i];
            if (rows[i]) rows[i]->SetActive(true);
            if (i < sprites.size() && sprites[i])
                sprites[i]->sprite = task ? task->sprite : nullptr;
            if (i < objectives.size() && objectives[i]) objectives[i]->SetText(objective(i));
        }
        return i;
    }
    // Play: Play disabled against a second press, the street scene chosen, the loading
    // scene loaded.
    static void Play(ui::Button* playButton);
};

}  // namespace ChooseLevels
