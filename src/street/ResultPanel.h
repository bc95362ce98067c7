#pragma once

#include <string>
#include <vector>

#include "core/ChooseLevelController.h"
#include "core/GameLaunch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "street/Task.h"
#include "street/TaskRows.h"

// What the win and lose panels fill alike: the slide-in, the experience bar, the coins,
// the score with the points target and the rows, and the leaderboard report.
class ResultPanel {
public:
    static constexpr float kSlideOutX = -200;
    static constexpr float kSlideOutSeconds = 0.45f;
    static constexpr float kSlideHoldSeconds = 0.05f;
    static constexpr float kSlideInSeconds = 0.26f;

    // The leaderboard the player's experience goes to; a build setting.
    static inline std::string& leaderboardId = GameLaunch::state.resultPanel.leaderboardId;

    static void SlideIn(engine::GameObject* panel, engine::GameObject* body);
    // The experience towards the next player level; full at the last level.
    static float ExperienceFill();
    static void ShowExperienceAndCoins(ui::Image* fillLine, ui::Label* coinsText,
                                       const GameOutcome& outcome);
    // A level game's summary: the points row against its target, the best-score mark and
    // the other tasks in rows (done when collected >= objective).
    static void FillLevelSummary(const std::vector<Task>& tasks, const GameOutcome& outcome,
                                 ui::Label* scoreText, engine::GameObject* newRecord,
                                 engine::GameObject* objectivesPanel, const TaskRows& rows);
    static void ReportExperience();
};
