/*
 * Fills the panel for the selected level and runs its Play and Close buttons. Show passes the
 * panel to LevelPanel and starts the routine that writes the label, the objective and the tasks.
 * Closing goes the other way: LevelPanel slides the panel out, and a second routine switches it
 * off after the hide delay.
 */
#include "menus/NewLevelPanelController.h"

#include "core/GameManager.h"
#include "menus/LevelPanel.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"

namespace ChooseLevels {

void NewLevelPanelController::Show() {
    LevelPanel::Show(newLevelPanel.get(), newLevelBackgPanel.get(), taskPanels, playButton.get(),
                     kSlideX);
    StartRoutine(InitializeObjects());
}

void NewLevelPanelController::Hide() {
    if (newLevelPanel) newLevelPanel->SetActive(false);
}

engine::Routine NewLevelPanelController::InitializeObjects() {
    Fill();
    co_await engine::NextFrame();
}

void NewLevelPanelController::Fill() {
    LevelPanel::ShowLevelLabel(currentLevel.get());
    const auto level = LevelPanel::SelectedLevelData();
    // The level label is written by now; without level data the objective and tasks keep their
    // earlier contents.
    if (!level) return;
    if (scoreObjective) scoreObjective->SetText(std::to_string(level->points));
    LevelPanel::FillTasks(*level, taskPanel.get(), taskPanels, taskObjectives, taskSprites,
                          [&](std::size_t i) {
                              // An empty task slot reads as objective 0 instead of being
                              // dereferenced.
                              const auto& task = level->tasks[i];
                              return std::to_string(task ? task->objective : 0);
                          });
}

void NewLevelPanelController::StartClicked() {
    AnalyticsController::SendEventWithParams(
        "LevelsPlayNewLevelDialog",
        {{AnalyticsController::CHAPTER_PARAM, std::int64_t{GameManager::SelectedChapter()}},
         {AnalyticsController::LEVEL_PARAM, std::int64_t{GameManager::SelectedLevel()}}});
    LevelPanel::Play(playButton.get());
}

void NewLevelPanelController::CloseClicked() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent("LevelsCloseNewLevelDialog");
    LevelPanel::SlideOut(newLevelBackgPanel.get(), kSlideX, kSlideAwayX);
    // Calling Hide here directly would switch the panel off before its slide out could be seen.
    StartRoutine(HideDelayed());
}

engine::Routine NewLevelPanelController::HideDelayed() {
    co_await engine::WaitForSecondsRealtime(LevelPanel::kHideDelaySeconds);
    Hide();
}

}  // namespace ChooseLevels
