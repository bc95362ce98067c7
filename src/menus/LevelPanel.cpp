/*
 * Shared steps of the level panels, kept as static functions without state of their own: the
 * selection is read from GameManager, and the widgets are passed in by the caller. Null widgets
 * are skipped.
 */
#include "menus/LevelPanel.h"

#include "core/GameManager.h"
#include "core/PlumvaleScenes.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/Sequence.h"
#include "services/ReducedMotion.h"
#include "services/SoundManagerController.h"

namespace ChooseLevels {

void LevelPanel::ShowLevelLabel(ui::Label* label) {
    if (!label) return;
    label->SetTextKeyFormatted(kLevelLabelKey, GameManager::SelectedChapter() + 1,
                               GameManager::SelectedLevel() + 1);
}

AssetRef<LevelData> LevelPanel::SelectedLevelData() {
    const auto chapter = GameManager::Chapter();
    const int level = GameManager::SelectedLevel();
    // The sign is tested before the cast; a chapter with 10 levels accepts indexes 0 to 9.
    if (!chapter || level < 0 || static_cast<std::size_t>(level) >= chapter->levels.size())
        return nullptr;
    return chapter->levels[static_cast<std::size_t>(level)];
}

// Rows are hidden first because FillTasks only switches on the rows it fills; without this, a
// level with two tasks would still show a third row from an earlier one. The slide takes 0.5 +
// 0.06 + 0.2 = 0.76 seconds, and its middle move repeats the same target to make a pause.
void LevelPanel::Show(engine::GameObject* panel, engine::GameObject* body,
                      const std::vector<engine::Ref<engine::GameObject>>& rows,
                      ui::Button* playButton, float fromX) {
    for (const auto& row : rows)
        if (row) row->SetActive(false);
    if (playButton) playButton->SetInteractable(true);
    if (panel) panel->SetActive(true);
    if (!body) return;
    ReducedMotion::Play(tween::Sequence::Create(*body)
                            .AppendMove({fromX, 0, 0}, kSlideOutSeconds)
                            .AppendMove({fromX, 0, 0}, kSlideHoldSeconds)
                            .AppendMove({0, 0, 0}, kSlideInSeconds)
                            .SetUpdate(tween::UpdateMode::Unscaled));
}

// Mirrors Show's timing, so it also ends after 0.76 seconds, within kHideDelaySeconds. The panel
// itself stays active; hiding it is up to the caller.
void LevelPanel::SlideOut(engine::GameObject* body, float viaX, float toX) {
    if (!body) return;
    ReducedMotion::Play(tween::Sequence::Create(*body)
                            .AppendMove({viaX, 0, 0}, kSlideInSeconds)
                            .AppendMove({viaX, 0, 0}, kSlideHoldSeconds)
                            .AppendMove({toX, 0, 0}, kSlideOutSeconds)
                            .SetUpdate(tween::UpdateMode::Unscaled));
}

void LevelPanel::Play(ui::Button* playButton) {
    SoundManagerController::ClickUiSound();
    if (playButton) playButton->SetInteractable(false);
    // The target is set before the loading scene is requested, as that scene is only a stop on the
    // way.
    GameManager::SetSceneLoad(LoadingScreen::PlumvaleScenes::RecordGameScene);
    engine::SceneManager::LoadScene(LoadingScreen::PlumvaleScenes::LoadingScene);
}

}  // namespace ChooseLevels
