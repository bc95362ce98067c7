#pragma once

#include <array>
#include <string>

#include "core/GameLaunch.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/render/Color.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

// The main menu's daily reward: seven days, one claim per 24 hours, back to day 1 after
// day 7 or when more than 48 hours pass between claims. The panel shows at most once per
// run, on the first main menu at least 24 hours after the last claim.
class DailyRewardsController : public engine::Component {
public:
    static constexpr int kDays = 7;
    static constexpr float kCloseSeconds = 1.0f;
    // The colour of the day that can be claimed.
    static constexpr render::Color kTodayColor{255, 235, 4, 255};

    engine::Ref<engine::GameObject> DailyRewardsPanel;
    std::array<engine::Ref<ui::Button>, kDays> dailyButtons;  // day 1 first
    std::array<engine::Ref<engine::GameObject>, kDays> dailyRewardsGetIcons;
    std::array<engine::Ref<ui::Label>, kDays> DaysText;
    engine::Ref<ui::Label> coinsText;
    std::string localization;  // the key of a day's label, formatted with its number

    static inline bool& panelShowed = GameLaunch::state.dailyRewardsController.panelShowed;

    void OnDailyRewardButtonPressed(int coins);
    void OnDailyRewardsBackgroundPressed();

protected:
    void Start() override;

private:
    void CheckDailyRewardsActiveButton();
    static bool CheckTimer();
    engine::Routine CloseDailyRewardsPanel();
};
