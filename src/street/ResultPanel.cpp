/*
 * Fills the parts that the end-of-game panels share, from the game's outcome, GameManager and
 * Profile. The methods keep no state between calls and do not depend on one another. Each widget
 * pointer is tested before use, so a panel lacking one simply goes without that part.
 */
#include "street/ResultPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/sdk/GameServices.h"
#include "platform/tween/Sequence.h"
#include "services/ReducedMotion.h"

void ResultPanel::SlideIn(engine::GameObject* panel, engine::GameObject* body) {
    if (panel) panel->SetActive(true);
    if (!body) return;
    // At full motion this takes 0.45 + 0.05 + 0.26 = 0.76 s, on unscaled time so that stopped game
    // time does not hold it up.
    ReducedMotion::Play(tween::Sequence::Create(*body)
                            .AppendMove({kSlideOutX, 0, 0}, kSlideOutSeconds)
                            .AppendInterval(kSlideHoldSeconds)
                            .AppendMove({0, 0, 0}, kSlideInSeconds)
                            .SetUpdate(tween::UpdateMode::Unscaled));
}

float ResultPanel::ExperienceFill() {
    const auto level = static_cast<std::size_t>(GameManager::GetPlayerLevel());
    // The last player level has no next threshold: its bar shows full.
    if (level >= Profile::PlayerLevels.size()) return 1;
    // With 150 experience and a threshold of 600 the bar shows 0.25; the ratio is not clamped
    // here.
    return static_cast<float>(Profile::Experience()) /
           static_cast<float>(Profile::PlayerLevels[level]);
}

void ResultPanel::ShowExperienceAndCoins(ui::Image* fillLine, ui::Label* coinsText,
                                         const GameOutcome& outcome) {
    if (fillLine) fillLine->fillAmount = ExperienceFill();
    if (coinsText) coinsText->text = std::to_string(outcome.shownCoins);
}

void ResultPanel::FillLevelSummary(const std::vector<Task>& tasks, const GameOutcome& outcome,
                                   ui::Label* scoreText, engine::GameObject* newRecord,
                                   engine::GameObject* objectivesPanel, const TaskRows& rows) {
    std::size_t row = 0;
    for (const Task& task : tasks) {
        if (task.type != ::Tasks::Points) {
            // Only tasks placed in rows advance the index, so a points task leaves no gap: A,
            // Points, B fill rows 0 and 1.
            rows.Fill(row++, task, task.completed());
            continue;
        }
        if (scoreText) {
            scoreText->text =
                std::to_string(outcome.score) + " / " + std::to_string(task.objective);
        }
        if (newRecord && outcome.newRecord) newRecord->SetActive(true);
        if (tasks.size() == 1 && objectivesPanel) objectivesPanel->SetActive(false);
    }
}

void ResultPanel::ReportExperience() {
    if (!GameManager::isConnectedToProfileServices) return;
    sdk::GameServices::ReportScore(GameManager::PlayerExperience(), leaderboardId, {});
}
