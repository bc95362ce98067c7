/*
 * Drives the new-level panel by handing its view to LevelPanel and adding the texts, the analytics
 * events and the delayed hiding. Show resets and slides the panel in before the routine fills it;
 * closing slides it out and hides it later.
 */
#include "menus/NewLevelPanelController.h"

#include "core/GameManager.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"

namespace ChooseLevels {

void NewLevelPanelController::Show() {
    LevelPanel::Show(view, kSlideX);
    StartRoutine(InitializeObjects());
}

void NewLevelPanelController::Hide() {
    if (view.panel) view.panel->SetActive(false);
}

engine::Routine NewLevelPanelController::InitializeObjects() {
    Fill();
    co_await engine::NextFrame();
}

void NewLevelPanelController::Fill() {
    LevelPanel::ShowLevelLabel(view.currentLevel.get());
    // Without level data the label is still written, but the list is left as it is.
    if (const auto level = LevelPanel::SelectedLevelData()) LevelPanel::Fill(view, *level);
}

void NewLevelPanelController::StartClicked() {
    // The indices are sent counted from 0: the level labelled 2-5 is reported as chapter 1, level
    // 4.
    AnalyticsController::SendEventWithParams(
        "LevelsPlayNewLevelDialog",
        {{AnalyticsController::CHAPTER_PARAM, std::int64_t{GameManager::SelectedChapter()}},
         {AnalyticsController::LEVEL_PARAM, std::int64_t{GameManager::SelectedLevel()}}});
    LevelPanel::Play(view);
}

void NewLevelPanelController::CloseClicked() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent("LevelsCloseNewLevelDialog");
    LevelPanel::SlideOut(view, kSlideX, kSlideAwayX);
    StartRoutine(HideDelayed());
}

engine::Routine NewLevelPanelController::HideDelayed() {
    // The slide takes 0.2 + 0.06 + 0.5 = 0.76 s, so one second lets it finish before the panel
    // goes. The wait uses real time, as the slide does.
    co_await engine::WaitForSecondsRealtime(LevelPanel::kHideDelaySeconds);
    Hide();
}

}  // namespace ChooseLevels
