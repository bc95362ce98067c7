// The platform's own screens: the video overlay, the consent dialog, the leaderboard.
#include <gtest/gtest.h>

#include "support/FakeScoreService.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/locale/Localization.h"
#include "platform/prefs/Preferences.h"
#include "platform/prefs/PreferencesStore.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/Ads.h"
#include "platform/sdk/ConsentDialog.h"
#include "platform/sdk/ConsentForm.h"
#include "platform/sdk/FrameLoopQueue.h"
#include "platform/sdk/GameServices.h"
#include "platform/sdk/LeaderboardScreen.h"
#include "platform/sdk/LocalAdService.h"
#include "platform/sdk/MemoryLeaderboardStore.h"
#include "platform/sdk/SharedLeaderboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Label.h"
#include "support/FreshLaunch.h"

namespace {

// Opens the video overlay, the consent dialog and the leaderboard in an otherwise empty scene,
// works them by button or Escape, and checks what they show and what they report back. Results
// arrive through listeners: this one keeps an entry for each closed video, true when it was
// watched to the end, so a missing or doubled callback shows as well as a wrong one. Frames pumps
// the ad service and steps the engine, so timed steps need enough frames. Services and hooks are
// static, and what TearDown does not reset a test must put back itself.
class Closed final : public sdk::RewardedVideoListener {
public:
    std::vector<bool> closed;
    void onRewardedVideoClosed(bool finished) override { closed.push_back(finished); }
};

class SdkScreensTest : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        // Work an earlier test left in this static queue must not run in the frames of this one.
        sdk::FrameLoopQueue::Clear();
        locale::Localization::LoadSheet("Localization");
        // The screens are found as objects of the active scene, so one has to be open; its empty
        // builder adds nothing of its own.
        engine::SceneManager::Register("Screens", 0, [](engine::Scene&) {});
        engine::SceneManager::Open("Screens");
    }
    void TearDown() override {
        sdk::FrameLoopQueue::Clear();
        sdk::GameServices::Reset();
        // Takes out the ad service a test may have installed, which would otherwise stay for the
        // next test.
        sdk::Ads::UseRecording();
        locale::Localization::Reset();
        FreshLaunch::TearDown();
    }
    // Ten frames of the default length make one second for the ad timers. The ad service is pumped
    // ahead of each engine frame.
    static void Frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) {
            sdk::Ads::Pump();
            StepFrames(1, seconds);
        }
    }
    static engine::GameObject* Find(const char* name) {
        return engine::SceneManager::GetActiveScene().FindObject(name);
    }
    // Invokes the button's handler directly, past the event system, and checks nothing: screen and
    // button must both exist.
    static void Press(const char* screen, const char* button) {
        Find(screen)->Find(button)->GetComponent<ui::Button>()->onClick.Invoke();
    }
};

TEST_F(SdkScreensTest, TheVideoOverlayCountsDownAndClosingEarlyGivesNoReward) {
    // The whole service is set up anew for each way of closing, since the first round has used up
    // its video.
    for (const bool byBack : {false, true}) {  // its X, or the Back key (Esc)
        SCOPED_TRACE(byBack ? "Back" : "X");
        sdk::SdkSettings settings;
        settings.adLoadSeconds = 0.5;
        settings.adVideoSeconds = 10;
        auto service = std::make_unique<sdk::LocalAdService>(settings);
        // The hook only opens the overlay and ignores a request to hide, yet the test expects the
        // overlay gone after closing.
        service->SetOverlay([](bool show) {
            if (show) sdk::AdOverlay::Open();
        });
        // Taken before the move, because service is null afterwards. The reference holds as long
        // as this service stays installed.
        auto& ads = *service;
        sdk::Ads::Install(std::move(service));
        Closed listener;
        sdk::Ads::setRewardedVideoCallbacks(&listener);
        ads.setAutoCache(sdk::AdType::REWARDED_VIDEO, true);
        ads.initialize(std::string(48, 'e'), sdk::AdType::REWARDED_VIDEO, true);
        // Eight frames are 0.8 s, enough for the 0.5 s of loading, so show below has a video to
        // play.
        Frames(8);
        ASSERT_TRUE(ads.show(sdk::AdType::REWARDED_VIDEO, "default"));
        // 10 s less 3.1 s leaves 6.9 s, which the countdown shows as 7. The frame beyond 30 keeps
        // clear of the exact 3.0 s mark, where added tenths may fall on either side.
        Frames(31);  // 3.1 s of the video
        ASSERT_NE(Find(sdk::AdOverlay::kObjectName), nullptr);
        EXPECT_EQ(
            Find(sdk::AdOverlay::kObjectName)->Find("Countdown")->GetComponent<ui::Label>()->text,
            "Reward in 7 s");
        if (byBack) {
            ui::EventSystem::KeyDown(ui::Key::Escape);
            ui::EventSystem::KeyUp(ui::Key::Escape);
        } else {
            Press(sdk::AdOverlay::kObjectName, "Close");
        }
        Frames(2);
        // Exactly one entry, and it is false: closing early is reported once and as unfinished.
        EXPECT_EQ(listener.closed, std::vector<bool>{false});
        EXPECT_EQ(Find(sdk::AdOverlay::kObjectName), nullptr);
        // The listener lives on this round's stack, so the static service must let go of its
        // address before the round ends.
        sdk::Ads::setRewardedVideoCallbacks(nullptr);
    }
}

TEST_F(SdkScreensTest, TheConsentDialogReportsTheChoiceAndBackDeclines) {
    struct Case {
        const char* answer;  // the button pressed; none: the Back key (Esc)
        sdk::ConsentStatus status;
    };
    const Case cases[] = {{"Personalised", sdk::ConsentStatus::PERSONALIZED},
                          {"NonPersonalised", sdk::ConsentStatus::NON_PERSONALIZED},
                          {nullptr, sdk::ConsentStatus::NON_PERSONALIZED}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer ? c.answer : "Back");
        // Forgets the answer of the case before, so that each form starts without a stored choice.
        prefs::Preferences::ResetToMemory();
        // Showing the form reaches the real dialog through this hook, which gets the form it has
        // to answer to.
        sdk::ConsentForm::SetDialog([](sdk::ConsentForm& form) { sdk::ConsentDialog::Open(form); });
        // Declared before the form that keeps its address, so it is destroyed after it. Only the
        // closing status is recorded.
        struct Heard final : sdk::ConsentFormListener {
            std::vector<sdk::ConsentStatus> closed;
            void onConsentFormLoaded() override {}
            void onConsentFormError(const sdk::ConsentError*) override {}
            void onConsentFormOpened() override {}
            void onConsentFormClosed(const sdk::Consent& c) override { closed.push_back(c.status); }
        } heard;
        sdk::ConsentForm form(&heard);
        form.load();
        Frames(1);
        form.showAsDialog();
        Frames(1);
        if (c.answer) {
            Press(sdk::ConsentDialog::kObjectName, c.answer);
        } else {
            ui::EventSystem::KeyDown(ui::Key::Escape);
            ui::EventSystem::KeyUp(ui::Key::Escape);
        }
        Frames(2);
        // Comparing the whole list also fails when the choice is reported twice or not at all.
        EXPECT_EQ(heard.closed, std::vector<sdk::ConsentStatus>{c.status});
        EXPECT_EQ(Find(sdk::ConsentDialog::kObjectName), nullptr);
        // TearDown above does not name this hook, so the test removes it itself.
        sdk::ConsentForm::SetDialog(nullptr);
    }
}

TEST_F(SdkScreensTest, TheLeaderboardListsTheBestScoresHighestFirst) {
    sdk::GameServices::SetLeaderboardId("exp");
    // ShowLeaderboardUI opens whatever is set here, so the screen is reached by the game's own
    // route.
    sdk::GameServices::SetLeaderboardScreen([] { sdk::LeaderboardScreen::Open(); });
    sdk::GameServices::Activate();
    sdk::GameServices::Authenticate(true, {});
    sdk::GameServices::JoinAll();
    // Both scores belong to one player. Only the higher, 1250, may appear, so there is a first row
    // and no second.
    sdk::GameServices::ReportScore(40, "exp", {});
    sdk::GameServices::ReportScore(1250, "exp", {});
    sdk::GameServices::ShowLeaderboardUI();
    auto* screen = Find(sdk::LeaderboardScreen::kObjectName);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Find("Row1")->GetComponent<ui::Label>()->text, "1.  Player   1250");
    EXPECT_EQ(screen->Find("Row2"), nullptr) << "one player, one best score";
    Press(sdk::LeaderboardScreen::kObjectName, "Close");
    Frames(1);
    EXPECT_EQ(Find(sdk::LeaderboardScreen::kObjectName), nullptr);
}

TEST_F(SdkScreensTest, TheLeaderboardCallsThisPlayerInTheirLanguageAndEscapeClosesIt) {
    struct Case {
        const char* language;
        const char* thisPlayer;
    };
    const Case cases[] = {{"English", "Player"}, {"German", "Spieler"}, {"Japanese", "プレイヤー"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        auto store = std::make_shared<sdk::MemoryLeaderboardStore>();
        // Goes straight into the store under a name of its own, unlike the score reported below
        // for this device's player.
        store->Submit("exp", "Ana", 900);  // a name that is not this device's player stays
        // The third argument is this player's name as the store knows it; the screen shows the
        // language's own word in its place.
        sdk::GameServices::Configure(store, true, "Player");
        sdk::GameServices::SetLeaderboardId("exp");
        sdk::GameServices::Activate();
        sdk::GameServices::Authenticate(true, {});
        sdk::GameServices::JoinAll();
        sdk::GameServices::ReportScore(1250, "exp", {});
        // Set after the score was reported, so the translation must happen when the row is shown
        // and not when the score is stored.
        ASSERT_TRUE(locale::Localization::SetLanguage(c.language));
        sdk::LeaderboardScreen::Open();
        auto* screen = Find(sdk::LeaderboardScreen::kObjectName);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->Find("Row1")->GetComponent<ui::Label>()->text,
                  std::string("1.  ") + c.thisPlayer + "   1250");
        EXPECT_EQ(screen->Find("Row2")->GetComponent<ui::Label>()->text, "2.  Ana   900");
        ui::EventSystem::KeyDown(ui::Key::Escape);
        ui::EventSystem::KeyUp(ui::Key::Escape);
        Frames(1);
        EXPECT_EQ(Find(sdk::LeaderboardScreen::kObjectName), nullptr) << "Escape closes it";
        // Clears the services inside the loop, so the next language starts with its own store.
        sdk::GameServices::Reset();
    }
}

// Beside the local list, the shared board comes in while the screen is up: loading first,
// then its rows and the player's rank; offline says so and keeps the local list.
TEST_F(SdkScreensTest, TheSharedBoardComesInBesideTheLocalListAndOfflineIsSaid) {
    auto service = std::make_shared<testsupport::FakeScoreService>();
    sdk::SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(service));
    sdk::GameServices::SetLeaderboardId("exp");
    sdk::GameServices::Activate();
    sdk::GameServices::Authenticate(true, {});
    sdk::GameServices::JoinAll();
    sdk::GameServices::ReportScore(1250, "exp", {});
    // Rows and messages may exist but be hidden, so being found is not enough to count as shown.
    const auto shown = [](const char* name) {
        auto* object = Find(sdk::LeaderboardScreen::kObjectName)->Find(name);
        return object && object->activeInHierarchy();
    };
    const auto text = [](const char* name) {
        return Find(sdk::LeaderboardScreen::kObjectName)->Find(name)->GetComponent<ui::Label>();
    };

    sdk::LeaderboardScreen::Open();
    EXPECT_EQ(text("Row1")->text, "1.  Player   1250") << "the local list stays";
    // Nothing has been pumped yet, so no answer can have come and the loading message must be up.
    EXPECT_TRUE(shown(sdk::LeaderboardScreen::kLoadingKey));
    EXPECT_FALSE(shown("Shared1"));
    // Registration, board and rank are separate requests, so several pumps pass before all of it
    // is there.
    for (int i = 0; i < 6; ++i) {
        sdk::SharedLeaderboard::Pump(0.1 * i);
        Frames(1);
    }
    EXPECT_FALSE(shown(sdk::LeaderboardScreen::kLoadingKey));
    ASSERT_TRUE(shown("Shared1"));
    // Rows of the shared board are named Shared1 and on, those of the local list Row1 and on; both
    // lists are on the screen at once.
    EXPECT_EQ(text("Shared1")->text, "1.  Ana   900");
    EXPECT_FALSE(shown("Shared2"));
    ASSERT_TRUE(shown(sdk::LeaderboardScreen::kRankKey));
    // The rank line stands apart from the rows: the player is second with 40 although the board
    // lists only one row.
    EXPECT_EQ(text(sdk::LeaderboardScreen::kRankKey)->textArgs(),
              (std::vector<std::string>{"2", "Player 0a0a", "40"}));
    Press(sdk::LeaderboardScreen::kObjectName, "Close");
    Frames(1);

    service->reachable = false;
    // A new client starts its own clock, so the loop below may count from 0 again.
    sdk::SharedLeaderboard::Configure(std::make_unique<testsupport::FakeScoreTransport>(service));
    sdk::LeaderboardScreen::Open();
    for (int i = 0; i < 4; ++i) {
        sdk::SharedLeaderboard::Pump(0.1 * i);
        Frames(1);
    }
    EXPECT_TRUE(shown(sdk::LeaderboardScreen::kOfflineKey));
    EXPECT_FALSE(shown(sdk::LeaderboardScreen::kLoadingKey));
    EXPECT_EQ(text("Row1")->text, "1.  Player   1250");
    // TearDown resets GameServices but not the shared client, so it is taken down here.
    sdk::SharedLeaderboard::Reset();
}

}  // namespace
