/*
 * Offers the daily reward panel at start-up, marks which days are claimed and books a claim. The
 * current day is kept in Profile and the time of the claim comes from TimersHelper, while
 * panelShowed is shared launch state that outlives this component.
 */
#include "menus/DailyRewardsController.h"

#include "core/GameManager.h"
#include "core/Profile.h"
#include "core/Progress.h"
#include "menus/TimersHelper.h"
#include "services/AnalyticsController.h"
#include "services/MonetizationController.h"

namespace {
constexpr auto kDailyTimer = TimersHelper::Timers::DailyRewardTimer;
}  // namespace

bool DailyRewardsController::CheckTimer() {
    return TimersHelper::CheckTimer(kDailyTimer);
}

void DailyRewardsController::Start() {
    if (panelShowed || !CheckTimer()) return;
    // Set on showing, not on claiming, so closing the panel unclaimed also keeps it away for the
    // rest of the run.
    panelShowed = true;
    if (DailyRewardsPanel) DailyRewardsPanel->SetActive(true);
    CheckDailyRewardsActiveButton();
}

void DailyRewardsController::CheckDailyRewardsActiveButton() {
    int day = Profile::DailyRewardCurrentDay();
    // Day 8 means all seven rewards were taken; it turns into day 1 once the timer has run out. A
    // missed deadline resets any day after the first.
    if (day > 1 && (TimersHelper::ResetDailyRewardsProgress() || (day == 8 && CheckTimer()))) {
        day = 1;
        Profile::SetDailyRewardCurrentDay(day);
    }
    for (int i = 1; i <= kDays; ++i) {
        const auto at = static_cast<std::size_t>(i - 1);
        if (ui::Label* text = DaysText[at].get(); text && !localization.empty()) {
            text->SetTextKeyFormatted(localization, i);
            if (i == day) text->color = kTodayColor;
        }
        // On day 3 the buttons of days 1, 2 and 4 to 7 are disabled and days 1 and 2 get their
        // icon. Button 3 is left as it is, ready to be pressed.
        if (i == day) continue;
        if (dailyButtons[at]) dailyButtons[at]->SetInteractable(false);
        if (i < day && dailyRewardsGetIcons[at]) dailyRewardsGetIcons[at]->SetActive(true);
    }
}

void DailyRewardsController::OnDailyRewardButtonPressed(int coins) {
    AnalyticsController::SendEventWithParams(
        AnalyticsController::MENU_DAILY_REWARD_EVENT,
        {{AnalyticsController::DAILY_COINS_PARAM, static_cast<std::int64_t>(coins)}});
    // Read before the claim is booked, so the button and icon changed are those of the day being
    // claimed.
    const int day = Profile::DailyRewardCurrentDay();
    if (day >= 1 && day <= kDays) {
        const auto at = static_cast<std::size_t>(day - 1);
        if (dailyButtons[at]) dailyButtons[at]->SetInteractable(false);
        if (dailyRewardsGetIcons[at]) dailyRewardsGetIcons[at]->SetActive(true);
    }
    Progress::ClaimDailyReward(coins, TimersHelper::StampNow());
    if (coinsText) coinsText->SetText(std::to_string(GameManager::PlayerCoins()));
    StartRoutine(CloseDailyRewardsPanel());
}

engine::Routine DailyRewardsController::CloseDailyRewardsPanel() {
    // The delay leaves the new icon and balance visible for a second before the panel closes.
    co_await engine::WaitForSecondsRealtime(kCloseSeconds);
    if (DailyRewardsPanel) DailyRewardsPanel->SetActive(false);
    MonetizationController::ShowFormAsDialog();
}

void DailyRewardsController::OnDailyRewardsBackgroundPressed() {
    if (DailyRewardsPanel) DailyRewardsPanel->SetActive(false);
}
