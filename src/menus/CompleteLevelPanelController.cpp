/*
 * Shows the saved result of a level and lets the player start it again or close the panel. The
 * level is not passed in: the code reads the selected chapter and level from GameManager, so they
 * must be set before Show. Show slides the panel in through LevelPanel and starts the routine that
 * fills it. StartClicked hides the panel at once and plays, while CloseClicked slides it out and
 * hides it after a delay.
 */
#include "menus/CompleteLevelPanelController.h"

#include "core/GameManager.h"
#include "menus/LevelPanel.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"

namespace ChooseLevels {

namespace {
void SetActive(const std::vector<engine::Ref<engine::GameObject>>& objects, std::size_t i,
               bool active) {
    if (i < objects.size() && objects[i]) objects[i]->SetActive(active);
}
}  // namespace

void CompleteLevelPanelController::Awake() {
    for (const auto& row : taskPanels)
        if (row) row->SetActive(false);
}

void CompleteLevelPanelController::Show() {
    LevelPanel::Show(completeLevelPanel.get(), completeBackgrPanel.get(), taskPanels,
                     playButton.get(), kSlideX);
    StartRoutine(InitializeObjects());
}

void CompleteLevelPanelController::Hide() {
    if (completeLevelPanel) completeLevelPanel->SetActive(false);
}

engine::Routine CompleteLevelPanelController::InitializeObjects() {
    Fill();
    co_await engine::NextFrame();
}

void CompleteLevelPanelController::Fill() {
    const int chapter = GameManager::SelectedChapter();
    const int levelIndex = GameManager::SelectedLevel();
    LevelPanel::ShowLevelLabel(currentLevel.get());
    const auto level = LevelPanel::SelectedLevelData();
    // Without level data only the level label has been updated; score, tasks and stars keep what
    // they showed before.
    if (!level) return;
    const int best = GameManager::GetLevelScore(chapter, levelIndex);
    if (scoreObjective)
        scoreObjective->SetText(std::to_string(best) + "/" + std::to_string(level->points));

    const auto stored = GameManager::GetLevelTasks(chapter, levelIndex);
    // The saved list may be shorter than the level's tasks, so a task without a saved entry counts
    // as 0 collected.
    const auto collected = [&](std::size_t i) {
        return i < stored.size() ? stored[i].collected : 0;
    };
    const auto objective = [&](std::size_t i) {
        return level->tasks[i] ? level->tasks[i]->objective : 0;
    };
    const std::size_t rows = LevelPanel::FillTasks(
        *level, taskPanel.get(), taskPanels, taskObjectives, taskSprites, [&](std::size_t i) {
            return std::to_string(collected(i)) + "/" + std::to_string(objective(i));
        });
    // Both marks are set for each filled row, so none lingers from a level shown earlier. With an
    // objective of 5, 3 collected shows the not-done mark and 5 the done mark; an objective of 0
    // counts as done.
    for (std::size_t i = 0; i < rows; ++i) {
        const bool done = collected(i) >= objective(i);
        SetActive(taskComplete, i, done);
        SetActive(taskIncomplete, i, !done);
    }
    ShowStars(GameManager::GetLevelRating(chapter, levelIndex));
}

// Switches all three stars on or off, which clears an earlier, higher rating: a rating of 2 lights
// elements 1 and 0 and turns element 2 off.
void CompleteLevelPanelController::ShowStars(int rating) {
    SetActive(stars, 1, rating >= 1);
    SetActive(stars, 0, rating >= 2);
    SetActive(stars, 2, rating == 3);
}

void CompleteLevelPanelController::StartClicked() {
    AnalyticsController::SendEventWithParams(
        "LevelsPlayCompletedLevelDialog",
        {{AnalyticsController::CHAPTER_PARAM, std::int64_t{GameManager::SelectedChapter()}},
         {AnalyticsController::LEVEL_PARAM, std::int64_t{GameManager::SelectedLevel()}}});
    Hide();
    LevelPanel::Play(playButton.get());
}

void CompleteLevelPanelController::CloseClicked() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent("LevelsCloseCompletedLevelDialog");
    LevelPanel::SlideOut(completeBackgrPanel.get(), kSlideX, kSlideAwayX);
    StartRoutine(HideDelayed());
}

engine::Routine CompleteLevelPanelController::HideDelayed() {
    // The object must stay active while it slides out; hiding it at once would cut the movement
    // off.
    co_await engine::WaitForSecondsRealtime(LevelPanel::kHideDelaySeconds);
    Hide();
}

}  // namespace ChooseLevels
