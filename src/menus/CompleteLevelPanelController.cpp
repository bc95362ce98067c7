/*
 * Shows a level that was won before, comparing the stored results with the level's targets, and
 * starts it again or closes the panel. Show brings the panel in and starts the filling, which
 * reads the selection from GameManager, so the level must be selected first. LevelPanel does the
 * work common to both level panels; the figures, marks and stars are added here.
 */
#include "menus/CompleteLevelPanelController.h"

#include <string>

#include "core/GameManager.h"
#include "services/AnalyticsController.h"
#include "services/SoundManagerController.h"

namespace ChooseLevels {

namespace {
// Gives null for an index past the list's end, so a panel with fewer labels or marks than tasks
// simply leaves those out.
template <class T>
T* Row(const std::vector<engine::Ref<T>>& list, std::size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// "12/25" as one label, so a right-to-left language keeps the figure in this order.
void ShowFigure(ui::Label* label, int collected, int objective) {
    if (label) label->SetText(std::to_string(collected) + "/" + std::to_string(objective));
}
}  // namespace

void CompleteLevelPanelController::Awake() {
    // Rows start hidden, so a level with few tasks does not show leftover rows from the layout.
    for (const auto& row : view.taskPanels)
        if (row) row->SetActive(false);
}

void CompleteLevelPanelController::Show() {
    LevelPanel::Show(view, kSlideX);
    StartRoutine(InitializeObjects());
}

void CompleteLevelPanelController::Hide() {
    if (view.panel) view.panel->SetActive(false);
}

engine::Routine CompleteLevelPanelController::InitializeObjects() {
    Fill();
    co_await engine::NextFrame();
}

void CompleteLevelPanelController::Fill() {
    const int chapter = GameManager::SelectedChapter();
    const int levelIndex = GameManager::SelectedLevel();
    LevelPanel::ShowLevelLabel(view.currentLevel.get());
    const auto level = LevelPanel::SelectedLevelData();
    // Without level data only the level label is updated; figures, marks and stars keep their
    // earlier state.
    if (!level) return;
    const std::size_t rows = LevelPanel::Fill(view, *level);
    ShowFigure(scoreCollected.get(), GameManager::GetLevelScore(chapter, levelIndex),
               level->points);

    const auto stored = GameManager::GetLevelTasks(chapter, levelIndex);
    for (std::size_t i = 0; i < rows; ++i) {
        // A task with no stored result counts as 0 collected. With an objective of 25, 12 shows
        // "12/25" and the not-done mark, while 25 or more shows the done mark. An empty task slot
        // has objective 0 and so counts as done.
        const int collected = i < stored.size() ? stored[i].collected : 0;
        const int objective = level->tasks[i] ? level->tasks[i]->objective : 0;
        ShowFigure(Row(taskCollected, i), collected, objective);
        const bool done = collected >= objective;
        SetActive(Row(taskComplete, i), done);
        SetActive(Row(taskIncomplete, i), !done);
    }
    ShowStars(GameManager::GetLevelRating(chapter, levelIndex));
}

// A rating of 2 lights elements 1 and 0 and turns element 2 off. Each star is set either way, so
// nothing remains from the level shown before.
void CompleteLevelPanelController::ShowStars(int rating) {
    SetActive(Row(stars, 1), rating >= 1);
    SetActive(Row(stars, 0), rating >= 2);
    SetActive(Row(stars, 2), rating == 3);
}

void CompleteLevelPanelController::StartClicked() {
    AnalyticsController::SendEventWithParams(
        "LevelsPlayCompletedLevelDialog",
        {{AnalyticsController::CHAPTER_PARAM, std::int64_t{GameManager::SelectedChapter()}},
         {AnalyticsController::LEVEL_PARAM, std::int64_t{GameManager::SelectedLevel()}}});
    Hide();
    LevelPanel::Play(view);
}

void CompleteLevelPanelController::CloseClicked() {
    SoundManagerController::ClickUiSound();
    AnalyticsController::SendEvent("LevelsCloseCompletedLevelDialog");
    LevelPanel::SlideOut(view, kSlideX, kSlideAwayX);
    // The panel is deactivated only after a delay, because hiding it at once would cut off the
    // slide started above.
    StartRoutine(HideDelayed());
}

engine::Routine CompleteLevelPanelController::HideDelayed() {
    co_await engine::WaitForSecondsRealtime(LevelPanel::kHideDelaySeconds);
    Hide();
}

}  // namespace ChooseLevels
