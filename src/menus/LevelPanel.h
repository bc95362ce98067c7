#pragma once

#include <cstddef>
#include <vector>

#include "core/data/LevelData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace ChooseLevels {

// The fields both level panels have, set by the scene builder. The new-level panel's
// `newLevelPanel` and `newLevelBackgPanel` and the completed-level panel's
// `completeLevelPanel` and `completeBackgrPanel` are `panel` and `body` here.
struct LevelPanelView {
    engine::Ref<engine::GameObject> panel;  // the panel's root
    engine::Ref<engine::GameObject> body;   // the part that slides
    engine::Ref<ui::Label> currentLevel;
    engine::Ref<engine::GameObject> pointsRow;  // the points target's row, first of the list
    engine::Ref<ui::Label> scoreObjective;      // the points target in words
    engine::Ref<engine::GameObject> taskPanel;  // the list: the points row, then the task rows
    std::vector<engine::Ref<engine::GameObject>> taskPanels;
    std::vector<engine::Ref<ui::Label>> taskObjectives;  // each task in words
    std::vector<engine::Ref<ui::Image>> taskSprites;
    engine::Ref<ui::Button> playButton;
};

// What the new-level and completed-level panels do alike: they slide in from one side and
// out to the other on real time, name the selected level and what it asks in words, and
// start it through the loading scene.
class LevelPanel {
public:
    static constexpr float kSlideOutSeconds = 0.5f;
    static constexpr float kSlideHoldSeconds = 0.06f;
    static constexpr float kSlideInSeconds = 0.2f;
    static constexpr double kHideDelaySeconds = 1;
    static constexpr float kRowGap = 8;  // canvas units between two rows of the list

    static constexpr const char* kLevelLabelKey = "Levels.LevelLabel";  // "LEVEL {0}-{1}"
    // The selected level's label, counted from 1: "LEVEL 2-5" for chapter index 1, level
    // index 4 (in the current language).
    static void ShowLevelLabel(ui::Label* label);
    // The level asset of the current chapter and selected level, or null.
    static AssetRef<LevelData> SelectedLevelData();

    // Every row hidden, Play pressable again, the panel shown and its body sliding in from x.
    static void Show(const LevelPanelView& view, float fromX);
    static void SlideOut(const LevelPanelView& view, float viaX, float toX);
    // The level's list: "Score 44 points" (no row without a points target),
    // then row i with task i's picture and words ("Catch 2 buses"); the list as tall as its
    // rows. Returns the number of task rows filled.
    static std::size_t Fill(const LevelPanelView& view, const LevelData& level);
    // Play: Play disabled against a second press, the street scene chosen, the loading
    // scene loaded.
    static void Play(const LevelPanelView& view);
};

}  // namespace ChooseLevels
