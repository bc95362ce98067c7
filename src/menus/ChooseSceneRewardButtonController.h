#pragma once

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/sdk/RewardedVideoListener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The character screen's rewarded-video button: 100 coins per finished video, five in a
// 24-hour window, and once they are used a countdown to the next window, refreshed every
// second.
class ChooseSceneRewardButtonController : public engine::Component,
                                          public sdk::RewardedVideoListener {
public:
    static constexpr int kCoinsPerVideo = 100;
    static constexpr float kAfterCloseSeconds = 0.5f;
    static constexpr float kCountdownPeriod = 1.0f;

    engine::Ref<ui::Button> rewardButton;
    engine::Ref<ui::Label> playerCoins;
    engine::Ref<ui::Label> limitText;
    // 0: the label while rewards remain; 1: the format of the countdown label.
    std::array<std::string, 2> localizationKeys;

    void CheckRewardButton();

    void onRewardedVideoShowFailed() override;
    void onRewardedVideoClosed(bool finished) override;

    bool showingCountdown() const { return showTimeCounter; }
    bool videoReady() const { return isVideoReady; }

protected:
    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    void CheckLimits();
    bool CheckTimer();
    void ResetCurrnetLimits();
    void CheckLimit(int indexButton);
    void SetTime();
    void SetCoins();
    void ShowAvailable();
    void ShowCountdown();
    void SetButtonInteractable(bool value);
    engine::Routine AfterCallbackClosed();

    bool showTimeCounter = false;
    float tick = 0;
    bool isVideoReady = true;
    bool videoStarted = false;  // a video started by this button has not closed yet
};
