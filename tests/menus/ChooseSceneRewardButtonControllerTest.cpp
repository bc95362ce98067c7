// The character screen's video button: five rewarded videos, then a countdown to the end
// of the window that refreshes every second, then five again.
#include <chrono>

#include "MenusFixture.h"
#include "menus/ChooseSceneRewardButtonController.h"
#include "platform/ui/Button.h"

namespace {

using namespace std::chrono_literals;

class ChooseSceneRewardButtonTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        ads->SetReady(true);
        engine::GameObject& object = engine::GameObject::Create("RewardButton");
        button = &object.AddComponent<ui::Button>();
        controller = &object.AddComponent<ChooseSceneRewardButtonController>();
        controller->rewardButton = button;
        controller->playerCoins = &engine::GameObject::Create("Coins").AddComponent<ui::Label>();
        controller->limitText = &engine::GameObject::Create("Limit").AddComponent<ui::Label>();
        controller->localizationKeys = {"RewardButton.Available", "RewardButton.NextIn"};
        Step();
    }

    // One video watched to its end, as the SDK reports it on the frame loop.
    void WatchVideo() {
        ASSERT_TRUE(button->interactable());
        controller->CheckRewardButton();
        sdk::Ads::Listener()->onRewardedVideoClosed(true);
        StepSeconds(0.6);  // the button comes back once the next video is ready
    }
    std::string Limit() const { return controller->limitText->text; }

    ui::Button* button = nullptr;
    ChooseSceneRewardButtonController* controller = nullptr;
};

TEST_F(ChooseSceneRewardButtonTest, FiveVideosThenACountdownToTheWindowsEndThenFiveAgain) {
    EXPECT_EQ(Limit(), "Watch a video: +100");
    EXPECT_EQ(sdk::Ads::Listener(), controller);
    for (int i = 0; i < 4; ++i) WatchVideo();
    EXPECT_EQ(GameManager::PlayerCoins(), 400);
    EXPECT_EQ(ads->shownPlacements().back(), "default");
    // The window began with the first reward; the fifth comes two hours later.
    engine::DeviceClock::Advance(2h);
    controller->CheckRewardButton();
    sdk::Ads::Listener()->onRewardedVideoClosed(true);
    EXPECT_EQ(GameManager::PlayerCoins(), 500);
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 0);
    StepSeconds(1.05);
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(controller->showingCountdown());
    EXPECT_EQ(Limit(), "Next video in 22:00:00");
    engine::DeviceClock::Advance(1s);
    StepSeconds(1.0);
    EXPECT_EQ(Limit(), "Next video in 21:59:59");  // refreshed once a second

    engine::DeviceClock::Advance(22h);
    StepSeconds(1.05);
    EXPECT_EQ(Limit(), "Watch a video: +100");
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 5);
    EXPECT_TRUE(button->interactable());
}

TEST_F(ChooseSceneRewardButtonTest, AVideoClosedEarlyOrFailingGrantsNothingAndKeepsTheCount) {
    controller->CheckRewardButton();
    sdk::Ads::Listener()->onRewardedVideoClosed(false);
    EXPECT_FALSE(button->interactable());
    sdk::Ads::Listener()->onRewardedVideoShowFailed();
    EXPECT_EQ(GameManager::PlayerCoins(), 0);
    EXPECT_EQ(Profile::CustomScreenLimitsPerDay(), 5);
    Step(3);  // a video is ready again: the next fixed step enables the button
    EXPECT_TRUE(button->interactable());
}

TEST_F(ChooseSceneRewardButtonTest, WithoutAVideoThePressDisablesTheButtonUntilOneIsReady) {
    ads->SetReady(false);
    controller->CheckRewardButton();
    EXPECT_FALSE(button->interactable());
    EXPECT_TRUE(ads->shownPlacements().empty());
    Step(10);
    EXPECT_FALSE(button->interactable());
    ads->SetReady(true);
    Step(3);
    EXPECT_TRUE(button->interactable());
}

}  // namespace
