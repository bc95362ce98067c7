// The main menu's coins: the store's five videos per window and the window that starts with
// the first reward after the last one ended; the seven daily rewards and their 24 h and
// 48 h windows.
#include <chrono>

#include "MenuSceneFixture.h"
#include "menus/GameStoreController.h"
#include "platform/ui/Button.h"

namespace {

namespace M = scenes::MenuLayout::MainMenu;
using LoadingScreen::PlumvaleScenes;
using namespace std::chrono_literals;

const std::string kStore = M::kGameStore;
const std::string kVideoButton = kStore + "/Body/RewardVideo";
const std::string kVideoLabel = kVideoButton + "/LimitText";

class MenuRewardsTest : public MenuSceneTest {
protected:
    // A new run of the game opening its main menu (the daily panel may show again).
    void NewRun() {
        DailyRewardsController::panelShowed = false;
        ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::MainMenuScene));
        Step(2);
    }
    void OpenStore() {
        ASSERT_TRUE(Click(M::kStoreButton));
        Step(2);
    }
    // A video watched to its end from the store, as the SDK reports it on the frame loop.
    void WatchStoreVideo() {
        ASSERT_TRUE(Get<ui::Button>(kVideoButton).interactable());
        ASSERT_TRUE(Click(kVideoButton));
        ASSERT_EQ(ads_->shownPlacements().back(), "placement_game_store");
        sdk::Ads::Listener()->onRewardedVideoClosed(true);
        StepSeconds(0.6);
    }
    // Day `day` is next: the day before was claimed 25 hours ago.
    static void ClaimedYesterday(int day) {
        Profile::SetDailyRewardCurrentDay(day);
        Profile::SetDailyRewardsTimer(TimersHelper::FormatStamp(engine::DeviceClock::Now() - 25h));
    }
    static std::string Day(int i) { return std::string(M::kDailyDay) + std::to_string(i); }
    // The day whose button can be pressed, 1 to 7; 0 when none.
    static int OfferedDay() {
        for (int i = 0; i < 7; ++i)
            if (Get<ui::Button>(Day(i)).interactable()) return i + 1;
        return 0;
    }
    void Claim(int day) {
        ASSERT_TRUE(Shown(M::kDailyPanel));
        ASSERT_EQ(OfferedDay(), day);
        ASSERT_TRUE(Click(Day(day - 1)));
        StepSeconds(1.1);
        ASSERT_FALSE(Shown(M::kDailyPanel));
    }
};

TEST_F(MenuRewardsTest, FiveStoreVideosThenTheButtonWaitsForTheNextWindow) {
    ads_->SetReady(true);
    NewRun();
    CloseDailyRewards();
    OpenStore();
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 5 left");
    for (int i = 0; i < 5; ++i) WatchStoreVideo();
    EXPECT_EQ(GameManager::PlayerCoins(), 500);
    EXPECT_EQ(Text(M::kCoins), "500");  // the menu's balance follows
    EXPECT_EQ(Text(kStore + "/Body/Coins/Value"), "500");
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 0 left");
    Step(5);
    EXPECT_FALSE(Get<ui::Button>(kVideoButton).interactable());
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "23.12.2026 12:00:00");  // the first one

    // 23 h later the window still holds; at 24 h after the first video it opens again.
    ASSERT_TRUE(Click(kStore + "/Body/Close"));
    engine::DeviceClock::Advance(23h);
    OpenStore();
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 0 left");
    EXPECT_FALSE(Get<ui::Button>(kVideoButton).interactable());
    ASSERT_TRUE(Click(kStore + "/Body/Close"));
    engine::DeviceClock::Advance(1h);
    OpenStore();
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 5 left");
    EXPECT_TRUE(Get<ui::Button>(kVideoButton).interactable());
}

TEST_F(MenuRewardsTest, TheNextWindowStartsWithTheFirstRewardAfterTheOldOneEnded) {
    ads_->SetReady(true);
    NewRun();
    CloseDailyRewards();
    OpenStore();
    WatchStoreVideo();  // the window opens now, 23.12. 12:00
    engine::DeviceClock::Advance(30h);
    ASSERT_TRUE(Click(kStore + "/Body/Close"));
    OpenStore();
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 5 left");
    WatchStoreVideo();
    EXPECT_EQ(Profile::GameStoreRewardButtonTimer(), "24.12.2026 18:00:00");
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 4 left");
}

TEST_F(MenuRewardsTest, AVideoClosedEarlyGrantsNothingAndTheButtonWaitsForTheNextVideo) {
    ads_->SetReady(true);
    NewRun();
    CloseDailyRewards();
    OpenStore();
    ASSERT_TRUE(Click(kVideoButton));
    sdk::Ads::Listener()->onRewardedVideoClosed(false);
    EXPECT_FALSE(Get<ui::Button>(kVideoButton).interactable());
    EXPECT_EQ(GameManager::PlayerCoins(), 0);
    Step(3);
    EXPECT_TRUE(Get<ui::Button>(kVideoButton).interactable());
    EXPECT_EQ(Text(kVideoLabel), "Watch a video: 5 left");
}

TEST_F(MenuRewardsTest, DailyRewardsAfterDayThreeAt30And49AndExactly48Hours) {
    struct Case {
        std::chrono::hours later;
        int offered;
    };
    for (const Case c : {Case{30h, 4}, Case{49h, 1}, Case{48h, 4}}) {
        SCOPED_TRACE(std::to_string(c.later.count()) + " h");
        engine::DeviceClock::Set(kStart);
        ClaimedYesterday(3);
        NewRun();
        Claim(3);
        EXPECT_EQ(Profile::DailyRewardCurrentDay(), 4);
        engine::DeviceClock::Advance(c.later);
        NewRun();
        ASSERT_TRUE(Shown(M::kDailyPanel));
        EXPECT_EQ(OfferedDay(), c.offered);
        EXPECT_EQ(Shown(Day(0) + "/Collected"), c.offered > 1);  // days before are marked
        TapCorner();
    }
}

TEST_F(MenuRewardsTest, AClaimBooksItsCoinsOnceAndAfterDaySevenComesDayOne) {
    ClaimedYesterday(7);
    NewRun();
    EXPECT_EQ(Text(Day(6) + "/Amount"), "500");
    Get<ui::Label>(Day(6) + "/DayText");  // it exists
    Claim(7);
    EXPECT_EQ(GameManager::PlayerCoins(), 500);
    EXPECT_EQ(Text(M::kCoins), "500");
    EXPECT_EQ(Profile::DailyRewardCurrentDay(), 8);
    const sdk::AnalyticsEvent* event = LastEvent("DailyReward");
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->parameters.size(), 1u);
    EXPECT_EQ(event->parameters[0].name, "DailyCoins");
    EXPECT_EQ(std::get<std::int64_t>(event->parameters[0].value), 500);
    EXPECT_TRUE(engine::Log::Contains("onConsentFormOpened"));  // the consent form after the claim

    engine::DeviceClock::Advance(23h);
    NewRun();
    EXPECT_FALSE(Shown(M::kDailyPanel));  // not yet a day
    engine::DeviceClock::Advance(1h);
    NewRun();
    ASSERT_TRUE(Shown(M::kDailyPanel));
    EXPECT_EQ(OfferedDay(), 1);
    EXPECT_EQ(Profile::DailyRewardCurrentDay(), 1);
}

TEST_F(MenuRewardsTest, TheBackgroundClosesThePanelForTheRestOfTheRunAndKeepsDayAndStamp) {
    Profile::SetDailyRewardCurrentDay(2);
    const std::string stamp = Profile::DailyRewardsTimer();
    NewRun();
    CloseDailyRewards();
    EXPECT_EQ(Profile::DailyRewardCurrentDay(), 1);  // more than 48 h since the old stamp
    EXPECT_EQ(Profile::DailyRewardsTimer(), stamp);
    EXPECT_EQ(GameManager::PlayerCoins(), 0);
    ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::MainMenuScene));  // same run
    Step(2);
    EXPECT_FALSE(Shown(M::kDailyPanel));
}

}  // namespace
