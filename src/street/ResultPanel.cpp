/*
 * Puts a finished game's figures on its result panel and brings the panel into view. Show starts
 * the slide, writes the labels and task rows, and then has the fit close the body up. The fit
 * reads which rows and lists are active, so it has to run after the filling.
 */
#include "street/ResultPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/Profile.h"
#include "platform/sdk/GameServices.h"
#include "platform/tween/Sequence.h"
#include "services/ReducedMotion.h"

void ResultPanel::Clear() const {
    if (scoreText) scoreText->text.clear();
    if (newRecord) newRecord->SetActive(false);
    rows.Clear();
}

void ResultPanel::Show(const std::vector<Task>& tasks, const GameOutcome& outcome,
                       std::int32_t recordScore) {
    SlideIn();
    if (levelFillLine) levelFillLine->fillAmount = ExperienceFill();
    if (coinsText) coinsText->text = std::to_string(outcome.shownCoins);
    if (GameManager::GameType() == ::GameType::Levels) {
        FillLevelSummary(tasks, outcome);
    } else {
        // With the list switched off, the fit below counts its whole height as unused.
        if (objectivesPanel) objectivesPanel->SetActive(false);
        if (scoreText) scoreText->text = std::to_string(recordScore);
    }
    fit_.Apply(body.get(), objectivesPanel.get(), rows);
    ReportExperience();
}

void ResultPanel::Hide() const {
    if (panel) panel->SetActive(false);
}

void ResultPanel::SlideIn() const {
    if (panel) panel->SetActive(true);
    if (!body) return;
    // Unscaled time keeps the slide independent of the game's time scale. Its three steps take
    // 0.45 + 0.05 + 0.26 = 0.76 s.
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
    // With 30 experience and a threshold of 120 at this level's index, the bar shows 0.25.
    return static_cast<float>(Profile::Experience()) /
           static_cast<float>(Profile::PlayerLevels[level]);
}

void ResultPanel::FillLevelSummary(const std::vector<Task>& tasks,
                                   const GameOutcome& outcome) const {
    std::size_t row = 0;
    for (const Task& task : tasks) {
        if (task.type != ::Tasks::Points) {
            // The row index moves on only here, so a points task listed first leaves no gap: the
            // next task still takes row 0.
            rows.Fill(row++, task, task.completed());
            continue;
        }
        if (scoreText) scoreText->text = TaskRows::Figure(outcome.score, task.objective);
        if (newRecord && outcome.newRecord) newRecord->SetActive(true);
        // A lone points task fills no row, so the list would stand empty.
        if (tasks.size() == 1 && objectivesPanel) objectivesPanel->SetActive(false);
    }
}

void ResultPanel::ReportExperience() {
    if (!GameManager::isConnectedToProfileServices) return;
    sdk::GameServices::ReportScore(GameManager::PlayerExperience(), leaderboardId, {});
}
