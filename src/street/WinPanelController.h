#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/ChooseLevelController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/RewardedVideoListener.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "street/ResultPanel.h"
#include "street/Task.h"

// The win panel: stars, points against the target, the tasks, the coins and the experience
// bar, and the rewarded video that doubles the coins once.
class WinPanelController : public engine::Component, public sdk::RewardedVideoListener {
public:
    // The boolean animator parameter that SetPlay switches.
    static constexpr const char* kPlayParameter = "play";

    // The panel, its score, rows, coins and experience bar, filled as the lose panel's are.
    ResultPanel summary;
    engine::Ref<engine::GameObject> oneStar;
    engine::Ref<engine::GameObject> twoStars;
    engine::Ref<engine::GameObject> threeStars;
    // The picture for nextLevelButton on the last level; nextLevel is used on the others.
    std::shared_ptr<const render::Sprite> finish;
    std::shared_ptr<const render::Sprite> nextLevel;
    engine::Ref<engine::GameObject> nextLevelButton;
    engine::Ref<ui::Button> doubleCoinsButton;
    // Revealed once the video reward has been paid.
    engine::Ref<engine::GameObject> levelsButton;

    void Show(const std::vector<Task>& completedTasks, const GameOutcome& outcome);
    void Hide();
    void OnDoubleCoinsButtonPressed();
    engine::Routine AfterCallbackClosed(float delay);

    bool videoReady() const { return videoReady_; }

    void onRewardedVideoShowFailed() override;
    void onRewardedVideoClosed(bool finished) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ShowNextLevelButton();
    void ShowStars(std::int32_t rating);
    void DisableDoubleCoins();
    void SetPlay(bool value);

    // Starts true, so LateUpdate leaves the button alone until an unavailable or failed video has
    // lowered it.
    bool videoReady_ = true;
    GameOutcome outcome_;  // what the panel was shown with
    // Taken from doubleCoinsButton in Awake; while it is empty, SetPlay does nothing.
    engine::Ref<ui::Animator> doubleCoinsAnimator;
};
