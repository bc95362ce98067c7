// The two accessibility options as a player sets them: in the main menu's settings, kept in
// the profile's file across a restart of the game, and read by the next street game.
#include "MenuSceneFixture.h"
#include "core/AccessibilityOptions.h"
#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/ui/Toggle.h"
#include "support/TempFolder.h"

namespace {
namespace M = scenes::MenuLayout::MainMenu;
constexpr const char* kFart = "FartPanel/FartButton";
}  // namespace

class AccessibilitySettingsTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        OpenStore();
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        prefs::Preferences::ResetToMemory();  // lets go of the file before it is removed
    }
    void OpenStore() {
        prefs::Preferences::Install(prefs::SqlitePreferencesStore::OpenOrFallback(file_));
        Launch();
        LanguageTable::ApplyStoredLanguage();
    }
    // The game quits (its store saves and closes) and starts again on the same file.
    void Restart() {
        prefs::Preferences::Close();
        OpenStore();
    }
    void OpenSettings() {
        DailyRewardsController::panelShowed = true;
        ASSERT_TRUE(engine::SceneManager::Open(LoadingScreen::PlumvaleScenes::MainMenuScene));
        Step(2);
        ASSERT_TRUE(Click(M::kSettingsButton));
        Step();
    }
    static bool IsOn(const char* path) { return Get<ui::Toggle>(path).isOn(); }

    testsupport::TempFolder folder_;
    std::filesystem::path file_ = folder_ / "profile.db";
};

TEST_F(AccessibilitySettingsTest, BothOptionsAreOffAtFirstAndKeptAcrossARestart) {
    OpenSettings();
    EXPECT_FALSE(IsOn(M::kTapToToggleToggle));
    EXPECT_FALSE(IsOn(M::kReducedMotionToggle));
    const std::size_t clicks = Audio().Names(audio::AudioEvent::Kind::UiSound).size();
    ASSERT_TRUE(Click(M::kTapToToggleToggle));
    ASSERT_TRUE(Click(M::kReducedMotionToggle));
    EXPECT_TRUE(AccessibilityOptions::TapToToggle());
    EXPECT_TRUE(AccessibilityOptions::ReducedMotion());
    EXPECT_EQ(Audio().Names(audio::AudioEvent::Kind::UiSound).size(), clicks + 2);

    Restart();
    OpenSettings();
    EXPECT_TRUE(IsOn(M::kTapToToggleToggle));
    EXPECT_TRUE(IsOn(M::kReducedMotionToggle));
    // The other settings were not touched.
    EXPECT_TRUE(IsOn(M::kMusicToggle));
    EXPECT_TRUE(GameManager::GameVibration());

    // The next street game reads them: a tap keeps the fart going, the panels land at once.
    StartGame(::GameType::Record, 0, 0);
    // Opened from a menu that has run for a while: the street builds on the next frames.
    for (int i = 0; i < 600 && (i < 2 || GameController::loadingScreenEnabled()); ++i) Step();
    ParkMover(GameData::Vehicles::Bus);
    FartController::FartProgress = 50;
    ASSERT_TRUE(Click(kFart));
    Step(30);
    EXPECT_TRUE(FartController::_isPointerDown);
    ASSERT_TRUE(Click("PauseButton"));
    Step();
    EXPECT_FALSE(FartController::_isPointerDown);
    EXPECT_EQ(Object("PausePanel/Body").transform.localPosition.y, 0);

    // Switched off again, they stay off after the next restart.
    OpenSettings();
    ASSERT_TRUE(Click(M::kTapToToggleToggle));
    ASSERT_TRUE(Click(M::kReducedMotionToggle));
    Restart();
    EXPECT_FALSE(AccessibilityOptions::TapToToggle());
    EXPECT_FALSE(AccessibilityOptions::ReducedMotion());
}
