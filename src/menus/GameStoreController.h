#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/RewardedVideoListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The coin store overlay: a rewarded video worth 100 coins, at most five in a 24-hour
// window that starts with the first reward after the previous window ended. Opening the
// store, from any screen, restores the window and shows what is left of it (CheckLimits).
class GameStoreController : public engine::Component, public sdk::RewardedVideoListener {
public:
    static constexpr int REWARDED_VIDEO_BUTTON = 4;
    static constexpr int kCoinsPerVideo = 100;
    static constexpr float kAfterCloseSeconds = 0.5f;

    engine::Ref<engine::GameObject> gameStore;  // the overlay's root, which Close hides
    engine::Ref<ui::Label> playerCoins;         // the screen's coin balance, refreshed by the store
    engine::Ref<ui::Label> storeCoins;  // the overlay's own balance, refreshed when it opens
    engine::Ref<ui::Button> rewardVideoButton;
    std::array<engine::Ref<ui::Label>, 5> limitTexts;
    std::array<std::string, 5> localizationKeys;

    void CheckLimits();
    void CheckRewardButton();
    void CloseGameStore();
    void SetCoins();

    void onRewardedVideoLoaded(bool precache) override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoShown() override;
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override;
    void onRewardedVideoClicked() override;

    bool videoReady() const { return isVideoReady; }

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool CheckTimer();
    void ResetCurrnetLimits();
    void CheckLimit(int indexButton);
    void SetLimitText(int indexButton);
    void SetLimitText(int indexButton, std::int32_t count);
    void SetLimitTexts(const std::array<std::int32_t, 5>& limits);
    void SetInteractable(int indexButton);
    void SetVideoButtonInteractable(bool value);
    engine::Routine AfterCallbackClosed();

    bool isVideoReady = true;
    bool videoStarted = false;  // a video started by this store has not closed yet
};
