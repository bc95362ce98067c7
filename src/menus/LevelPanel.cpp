/*
 * Runs the part that both level panels share, working only on the view handed in and on
 * GameManager's current selection, with no state of its own. Show resets the panel and slides it
 * in, after which ShowLevelLabel and Fill write the selected level into it. Play or SlideOut ends
 * the visit. Show has to come before Fill, because it hides the task rows that Fill turns on
 * again.
 */
#include "menus/LevelPanel.h"

#include "core/GameManager.h"
#include "core/PlumvaleScenes.h"
#include "core/TaskWords.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Sequence.h"
#include "services/ReducedMotion.h"
#include "services/SoundManagerController.h"
#include "services/StackedRows.h"

namespace ChooseLevels {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void LevelPanel::ShowLevelLabel(ui::Label* label) {
    if (!label) return;
    label->SetTextKeyFormatted(kLevelLabelKey, GameManager::SelectedChapter() + 1,
                               GameManager::SelectedLevel() + 1);
}

// The level index is checked against the chapter's list before it is used: a chapter with 9 levels
// accepts 0 to 8, and -1 or 9 gives null. Callers must test the result.
AssetRef<LevelData> LevelPanel::SelectedLevelData() {
    const auto chapter = GameManager::Chapter();
    const int level = GameManager::SelectedLevel();
    if (!chapter || level < 0 || static_cast<std::size_t>(level) >= chapter->levels.size())
        return nullptr;
    return chapter->levels[static_cast<std::size_t>(level)];
}

void LevelPanel::Show(const LevelPanelView& view, float fromX) {
    for (const auto& row : view.taskPanels) SetActive(row, false);
    if (view.playButton) view.playButton->SetInteractable(true);
    SetActive(view.panel, true);
    if (!view.body) return;
    // The body goes to fromX in 0.5 s, holds for 0.06 s by moving to the same place, then reaches
    // its rest position 0 in 0.2 s. Unscaled updates keep it moving at time scale 0.
    ReducedMotion::Play(tween::Sequence::Create(*view.body)
                            .AppendMove({fromX, 0, 0}, kSlideOutSeconds)
                            .AppendMove({fromX, 0, 0}, kSlideHoldSeconds)
                            .AppendMove({0, 0, 0}, kSlideInSeconds)
                            .SetUpdate(tween::UpdateMode::Unscaled));
}

void LevelPanel::SlideOut(const LevelPanelView& view, float viaX, float toX) {
    if (!view.body) return;
    ReducedMotion::Play(tween::Sequence::Create(*view.body)
                            .AppendMove({viaX, 0, 0}, kSlideInSeconds)
                            .AppendMove({viaX, 0, 0}, kSlideHoldSeconds)
                            .AppendMove({toX, 0, 0}, kSlideOutSeconds)
                            .SetUpdate(tween::UpdateMode::Unscaled));
}

std::size_t LevelPanel::Fill(const LevelPanelView& view, const LevelData& level) {
    SetActive(view.pointsRow, level.points >= 1);
    if (view.scoreObjective)
        view.scoreObjective->SetTextKeyCounted(TaskWords::kPointsKey, level.points);
    std::size_t i = 0;
    // Stops at the shorter of the two lists: three tasks with two rows fill two rows and return 2.
    // Rows past the last task are not touched here.
    for (; i < level.tasks.size() && i < view.taskPanels.size(); ++i) {
        const auto& task = level.tasks[i];
        SetActive(view.taskPanels[i], true);
        if (i < view.taskSprites.size() && view.taskSprites[i])
            view.taskSprites[i]->sprite = task ? task->sprite : nullptr;
        if (i < view.taskObjectives.size() && view.taskObjectives[i] && task)
            view.taskObjectives[i]->SetTextKeyCounted(TaskWords::Key(*task), task->objective);
    }
    // With a points target below 1 and no task row the whole list is hidden. The fit comes last
    // because it depends on which rows are shown.
    const bool anything = level.points >= 1 || i > 0;
    SetActive(view.taskPanel, anything);
    if (anything && view.taskPanel) FitBoxToShownRows(*view.taskPanel, kRowGap, 0);
    return i;
}

void LevelPanel::Play(const LevelPanelView& view) {
    SoundManagerController::ClickUiSound();
    if (view.playButton) view.playButton->SetInteractable(false);
    // The target scene is stored before the loading scene is requested, since the request itself
    // names only the loading scene.
    GameManager::SetSceneLoad(LoadingScreen::PlumvaleScenes::RecordGameScene);
    engine::SceneManager::LoadScene(LoadingScreen::PlumvaleScenes::LoadingScene);
}

}  // namespace ChooseLevels
