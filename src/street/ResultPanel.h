#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ChooseLevelController.h"
#include "core/GameLaunch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "street/ResultPanelFit.h"
#include "street/Task.h"
#include "street/TaskRows.h"

// What the win and lose panels show and fill alike: the sliding body, the score with the
// points target, the best-score mark, the task rows, the experience bar and the coins. Each
// panel holds one and adds its own buttons (the win panel its stars too).
class ResultPanel {
public:
    static constexpr float kSlideOutX = -200;
    static constexpr float kSlideOutSeconds = 0.45f;
    static constexpr float kSlideHoldSeconds = 0.05f;
    static constexpr float kSlideInSeconds = 0.26f;

    // The leaderboard the player's experience goes to; a build setting.
    static inline std::string& leaderboardId = GameLaunch::state.resultPanel.leaderboardId;

    engine::Ref<engine::GameObject> panel;  // shown and hidden as a whole
    engine::Ref<engine::GameObject> body;   // the part that slides in
    engine::Ref<ui::Label> scoreText;
    engine::Ref<engine::GameObject> newRecord;
    engine::Ref<engine::GameObject> objectivesPanel;
    TaskRows rows;
    engine::Ref<ui::Image> levelFillLine;
    engine::Ref<ui::Label> coinsText;

    // Before the panel is first shown: no score, no best-score mark, every row empty.
    void Clear() const;
    // Slides the panel in and fills it: the experience and the coins, then a level game's
    // summary (the points against their target, the best-score mark, the other tasks in
    // rows: done when collected >= objective) or a record game's `recordScore` alone. Closes
    // the panel up around the rows it shows and reports the experience to the leaderboard.
    void Show(const std::vector<Task>& tasks, const GameOutcome& outcome, std::int32_t recordScore);
    void Hide() const;

    // The experience towards the next player level; full at the last level.
    static float ExperienceFill();

private:
    void SlideIn() const;
    void FillLevelSummary(const std::vector<Task>& tasks, const GameOutcome& outcome) const;
    static void ReportExperience();

    ResultPanelFit fit_;
};
