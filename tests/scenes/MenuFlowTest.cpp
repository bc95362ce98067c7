// The way in: the scene list, the start-up scene's steps, and a player's walk through the
// main menu, the coin store and the settings and back.
#include <algorithm>

#include "MenuSceneFixture.h"
#include "core/LoadingScreenController.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"

namespace {

namespace M = scenes::MenuLayout::MainMenu;
using LoadingScreen::PlumvaleScenes;

// Plays the way from the start-up scene into the menu and on to the other scenes, checking the
// active scene, events, log and static flags after each move. Most walks begin with
// LaunchToMainMenu, which steps frames until the menu is up; on a new profile the daily panel is
// then open and is closed before other buttons are clicked. Scene changes take effect over frames,
// so they are awaited with a frame limit, and a scene that never comes fails the test instead of
// hanging it.
class MenuFlowTest : public MenuSceneTest {};

TEST_F(MenuFlowTest, TheSixScenesAreRegisteredByBuildPositionWithTheStartUpSceneFirst) {
    const std::vector<std::string> expected = {"SplashScene",       "MainMenuScene",
                                               "ChooseLevelsScene", "ChooseCharacterScene",
                                               "LoadingScene",      "RecordGameScene"};
    const auto names = engine::SceneManager::RegisteredNames();
    // More scenes may be registered after these six. With fewer, the range of six names below
    // would run past the end, so the test stops here.
    ASSERT_GE(names.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), expected);
    EXPECT_EQ(scenes::FirstScene(), "SplashScene");
}

TEST_F(MenuFlowTest, StartUpHandsOverTheCataloguesSignsInAndOpensTheMenuTwoSecondsAfterTheCheck) {
    ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::SplashScene));
    // The check has answered: the event goes within a frame or two.
    for (int i = 0; i < 3 && EventNames().empty(); ++i) Step();
    EXPECT_EQ(EventNames(), std::vector<std::string>{"SplashScene"});
    // A new profile gets one record per character of the catalogue.
    EXPECT_EQ(Profile::Characters().size(), Content::Get().characters.size());
    EXPECT_EQ(GameManager::fartEffects.size(), Content::Get().fartEffects.size());
    EXPECT_TRUE(SplashScreenImpl::initialize);
    // SetUp switched the collection off, so finding it on shows that the start-up scene did it.
    EXPECT_TRUE(analytics_->collectionEnabled());
    EXPECT_EQ(sdk::PushMessaging::TokenHandlerCount(), 1u);
    const auto& calls = ads_->calls();
    // Matches the start of the recorded call only, so the arguments of the initialisation are left
    // open.
    EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                            [](const std::string& c) { return c.rfind("initialize(", 0) == 0; }));

    // Paused or not, 2 s of real time.
    engine::Time::timeScale = 0;
    // With frames of 1/60 s this is 119.5 cut to 119 frames, one short of two seconds. The scene
    // must still be the splash here and has two more frames to change.
    StepSeconds(2.0 - kFrame);
    EXPECT_EQ(ActiveScene(), "SplashScene");
    Step(2);
    EXPECT_EQ(ActiveScene(), "MainMenuScene");
    // The sign-in may finish on another thread; joining it first makes the flag below final.
    sdk::GameServices::JoinAll();
    EXPECT_TRUE(GameManager::isConnectedToProfileServices);
}

TEST_F(MenuFlowTest, WithoutAnalyticsTheGameGoesOnAfterAShortWaitWithOneWarning) {
    // Replaces the answer that SetUp configured, so it has to come before the scene opens.
    sdk::DependencyCheck::Configure(sdk::DependencyStatus::UnavailableMissing, 0);
    ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::SplashScene));
    // The two waits follow one another, so their seconds are added, turned into frames at 60 a
    // second and given five to spare.
    const int frames = static_cast<int>(
        (SplashScreenImpl::kWithoutAnalyticsSeconds + SplashScreenImpl::kSplashSeconds) * 60 + 5);
    ASSERT_TRUE(StepUntilScene(PlumvaleScenes::MainMenuScene, frames));
    EXPECT_FALSE(SplashScreenImpl::initialize);
    EXPECT_FALSE(analytics_->collectionEnabled());
    EXPECT_EQ(sdk::PushMessaging::TokenHandlerCount(), 0u);
    // An exact count, since a warning repeated on every waiting frame would also contain the text.
    EXPECT_EQ(engine::Log::Count("goes on without analytics"), 1u);
}

TEST_F(MenuFlowTest, APlayerWalksFromTheStartUpSceneToTheStoreAndTheSettingsAndBack) {
    LaunchToMainMenu();
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"SplashScene", "MenuScene"}));
    // A new profile: level 1, an empty bar, no coins, and the first daily reward offered.
    EXPECT_EQ(Text(M::kLevelNumber), "1");
    EXPECT_FLOAT_EQ(Get<ui::Image>(M::kLevelProgress).fillAmount, 0.0f);
    EXPECT_EQ(Text(M::kCoins), "0");
    CloseDailyRewards();

    ASSERT_TRUE(Click(M::kStoreButton));
    ASSERT_TRUE(Shown(M::kGameStore));
    EXPECT_EQ(Text(std::string(M::kGameStore) + "/Body/RewardVideo/LimitText"),
              "Watch a video: 5 left");
    ASSERT_TRUE(Click(std::string(M::kGameStore) + "/Body/Close"));
    EXPECT_FALSE(Shown(M::kGameStore));

    ASSERT_TRUE(Click(M::kSettingsButton));
    ASSERT_TRUE(Shown(M::kSettingsPanel));
    Step();
    EXPECT_EQ(Get<ui::Dropdown>(M::kLanguageDropdown).value(), 0);
    EXPECT_TRUE(Get<ui::Toggle>(M::kMusicToggle).isOn());
    EXPECT_TRUE(Get<ui::Toggle>(M::kSoundsToggle).isOn());
    EXPECT_TRUE(Get<ui::Toggle>(M::kVibrationToggle).isOn());
    ASSERT_TRUE(Click(M::kSettingsClose));
    EXPECT_FALSE(Shown(M::kSettingsPanel));
    // A few idle frames, so that a late error or an unwanted scene change would still be caught
    // below.
    Step(5);

    EXPECT_EQ(ActiveScene(), "MainMenuScene");
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // error lines themselves.
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    const auto names = EventNames();
    for (const char* event : {"OpenGameStore", "OpenSettings"})
        EXPECT_NE(std::find(names.begin(), names.end(), event), names.end()) << event;
}

TEST_F(MenuFlowTest, PlayLevelsOpensTheLevelPageAndPlayRecordTheCharacterScreen) {
    struct Case {
        const char* button;
        const char* scene;
        ::GameType type;
    };
    LaunchToMainMenu();
    // Closing the panel once is enough for both rounds: coming back to the menu does not offer it
    // again.
    CloseDailyRewards();
    for (const Case c : {Case{M::kPlayLevels, "ChooseLevelsScene", ::GameType::Levels},
                         Case{M::kPlayRecord, "ChooseCharacterScene", ::GameType::Record}}) {
        ASSERT_TRUE(Click(c.button));
        ASSERT_TRUE(StepUntilScene(c.scene, 5)) << c.scene;
        Step();
        EXPECT_TRUE(Shown("BackButton"));
        EXPECT_EQ(GameManager::GameType(), c.type);
        // Returning to the menu is part of the check and also the starting point of the next
        // round.
        ASSERT_TRUE(Click("BackButton"));
        ASSERT_TRUE(StepUntilScene("MainMenuScene", 5));
        Step();
        EXPECT_FALSE(Shown(M::kDailyPanel));  // once per run
    }
}

TEST_F(MenuFlowTest, TheTutorialPassesThroughTheLoadingSceneAndForgetsItsSavedStep) {
    LaunchToMainMenu();
    // A step left over from an earlier tutorial. The click must remove the key itself, not merely
    // set it to zero, and do so before any frame is stepped.
    prefs::Preferences::Store().SetInt("Tutorial", 2);
    CloseDailyRewards();
    ASSERT_TRUE(Click(M::kTutorial));
    EXPECT_FALSE(prefs::Preferences::Store().HasKey("Tutorial"));
    EXPECT_EQ(GameManager::SelectedChapter(), 0);
    EXPECT_EQ(GameManager::SelectedLevel(), 8);
    EXPECT_EQ(GameManager::SceneLoad(), "RecordGameScene");
    EXPECT_TRUE(VehicleController::isTutor);
    EXPECT_TRUE(GameController::isTutor);
    // Only two of the three tutorial flags are raised by the button; this one stays down.
    EXPECT_FALSE(FartController::isTutor);
    // Waiting for the loading scene first proves the detour: a direct jump to the game scene would
    // fail here.
    ASSERT_TRUE(StepUntilScene("LoadingScene", 3));
    ASSERT_TRUE(StepUntilScene("RecordGameScene", 30));
}

TEST_F(MenuFlowTest, ALoadingSceneWithNothingToLoadOpensTheMainMenu) {
    GameManager::SetSceneLoad("");
    ASSERT_TRUE(engine::SceneManager::Open(PlumvaleScenes::LoadingScene));
    EXPECT_TRUE(StepUntilScene(PlumvaleScenes::MainMenuScene, 60));
    // The fallback is reported as a warning, and the next check makes sure that nothing was logged
    // as an error.
    EXPECT_TRUE(engine::Log::Contains("opening the main menu", engine::LogLevel::Warning));
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(MenuFlowTest, TheExitQuestionsYesQuitsAndNoStays) {
    LaunchToMainMenu();
    CloseDailyRewards();
    ASSERT_TRUE(Click(M::kExitButton));
    ASSERT_TRUE(Shown(M::kDialog));
    EXPECT_EQ(Text(std::string(M::kDialog) + "/Body/Message"), "ARE YOU SURE?");
    // No is tried before Yes, because once a quit has been requested the flag could not show that
    // No leaves it alone.
    ASSERT_TRUE(Click(std::string(M::kDialog) + "/Body/No"));
    EXPECT_FALSE(Shown(M::kDialog));
    EXPECT_FALSE(engine::Application::QuitRequested());

    ASSERT_TRUE(Click(M::kExitButton));
    ASSERT_TRUE(Click(std::string(M::kDialog) + "/Body/Yes"));
    EXPECT_TRUE(engine::Application::QuitRequested());
}

}  // namespace
