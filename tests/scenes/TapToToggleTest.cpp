// With the tap-to-toggle option the fart and stealth-fart buttons are tapped, not held: a tap
// starts the fart, and it runs with no finger on the button until the next tap, an empty bar,
// the pause or the game over ends it.
#include <functional>

#include "StreetSceneFixture.h"
#include "core/AccessibilityOptions.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"

namespace {
constexpr const char* kFart = "FartPanel/FartButton";
constexpr const char* kStealth = "StealthFartPanel/StealthFartButton";
}  // namespace

class TapToToggleTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        AccessibilityOptions::SetTapToToggle(true);
        // A level nobody finishes here: five taxis that never come by themselves.
        LevelData level;
        level.tasks = {MakeTask(::Tasks::Vehicle, 5, GameData::Vehicles::Taxi)};
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
        GamePoints::PointsGame = 0;
    }
    static bool Tap(const std::string& path) { return Click(path); }
    static bool FartEffectPlaying() {
        auto& effect = StreetGame::state.mainCharacterController.fartEffect;
        return effect && effect->isEmitting();
    }
};

TEST_F(TapToToggleTest, ATapStartsTheFartAndTheNextTapStopsIt) {
    FartController::FartProgress = 90;
    ParkMover(GameData::Vehicles::Bus);
    ASSERT_TRUE(Tap(kFart));
    EXPECT_TRUE(FartController::_isPointerDown) << "the fart runs after the finger is lifted";
    Step(300);
    EXPECT_NEAR(GamePoints::PointsGame, 10.0f, 0.05f);
    EXPECT_NEAR(FartController::FartProgress, 90 - 5 * 5, 0.1f);
    EXPECT_EQ(Audio().Count(audio::AudioEvent::Kind::Pause), 0u);
    ASSERT_TRUE(Tap(kFart));
    EXPECT_FALSE(FartController::_isPointerDown);
    EXPECT_EQ(Audio().Count(audio::AudioEvent::Kind::Pause), 1u);
    Step(60);
    EXPECT_NEAR(GamePoints::PointsGame, 10.0f, 0.05f) << "no points once stopped";
}

TEST_F(TapToToggleTest, ATappedStealthFartKeepsTheFartButtonOffUntilTheNextTap) {
    StealthFartController::ProgressStealth = 100;
    Step();
    ASSERT_TRUE(Tap(kStealth));
    EXPECT_TRUE(StealthFartController::_isPointerDown);
    EXPECT_FALSE(Get<ui::Button>(kFart).interactable());
    Step(60);
    EXPECT_NEAR(StealthFartController::ProgressStealth, 80, 0.2f);
    ASSERT_TRUE(Tap(kStealth));
    EXPECT_FALSE(StealthFartController::_isPointerDown);
    EXPECT_TRUE(Get<ui::Button>(kFart).interactable());
}

TEST_F(TapToToggleTest, TheBarRunningEmptyStopsATappedFart) {
    struct Case {
        const char* name;
        const char* button;
        std::function<void()> prepare;
        const bool& running;
    };
    const Case cases[] = {
        {"fart bar", kFart,
         [] {
             FartController::FartProgress = 10;  // empties at a net 5 per second
             ParkMover(GameData::Vehicles::Bus);
         },
         FartController::_isPointerDown},
        {"stealth bar", kStealth,
         [] {
             StealthFartController::ProgressStealth = 10;  // empties at 20 per second
             FartController::FartProgress = 50;
         },
         StealthFartController::_isPointerDown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.prepare();
        Step();
        ASSERT_TRUE(Tap(c.button));
        ASSERT_TRUE(c.running);
        StepSeconds(2.2);
        EXPECT_FALSE(c.running);
        EXPECT_FALSE(FartEffectPlaying());
        EXPECT_FALSE(FartController::isFullFartBar);
        // Nothing waits for a release: the fart button takes taps again.
        EXPECT_TRUE(Get<ui::Button>(kFart).interactable());
        TearDown();
    }
}

TEST_F(TapToToggleTest, PausingOrTheGameOverStopsATappedFart) {
    struct Case {
        const char* name;
        std::function<void()> interrupt;
    };
    const Case cases[] = {
        {"pause button", [] { ASSERT_TRUE(Click("PauseButton")); }},
        {"caught without cover", [] { ClearRoad(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        FartController::FartProgress = 50;
        StealthFartController::ProgressStealth = 100;
        ParkMover(GameData::Vehicles::Bus);
        ASSERT_TRUE(Tap(kFart));
        ASSERT_TRUE(FartController::_isPointerDown);
        c.interrupt();
        Step(2);
        EXPECT_FALSE(FartController::_isPointerDown);
        EXPECT_FALSE(FartEffectPlaying());
        TearDown();
    }
    // A stealth fart that runs when the pause panel opens gives the fart button back.
    SetUp();
    StealthFartController::ProgressStealth = 100;
    Step();
    ASSERT_TRUE(Tap(kStealth));
    ASSERT_TRUE(Click("PauseButton"));
    Step();
    EXPECT_FALSE(StealthFartController::_isPointerDown);
    EXPECT_TRUE(Get<ui::Button>(kFart).interactable());
    const float stealth = StealthFartController::ProgressStealth;
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    StepSeconds(1.5);
    EXPECT_FALSE(StealthFartController::_isPointerDown) << "resuming does not restart it";
    EXPECT_EQ(StealthFartController::ProgressStealth, stealth);
}

TEST_F(TapToToggleTest, KeysToggleToo) {
    FartController::FartProgress = 50;
    ParkMover(GameData::Vehicles::Bus);
    ui::EventSystem::KeyDown(ui::Key::Space);
    ui::EventSystem::KeyUp(ui::Key::Space);
    EXPECT_TRUE(FartController::_isPointerDown);
    ui::EventSystem::KeyDown(ui::Key::Space);
    ui::EventSystem::KeyUp(ui::Key::Space);
    EXPECT_FALSE(FartController::_isPointerDown);
}

// The built-in player (--autoplay) on a profile with the option: it taps where it would hold
// and lets go, and plays a record game as long as it does with held buttons.
TEST_F(TapToToggleTest, TheBuiltInPlayerTapsAsWellAsItHolds) {
    auto survived = [this](bool tap) {
        TearDown();
        StreetSceneTest::SetUp();
        AccessibilityOptions::SetTapToToggle(tap);
        AutoPlayer::enabled = true;
        StartGame(::GameType::Record, 0, 0, /*traffic=*/true);
        int frames = 0;
        for (; frames < 60 * 90 && !Game().lost(); ++frames) Step();
        return frames;
    };
    const int held = survived(false);
    const int tapped = survived(true);
    EXPECT_GT(held, 60 * 30);
    EXPECT_GT(tapped, 60 * 30);
    EXPECT_NEAR(tapped, held, 60 * 10) << "frames played: tapped " << tapped << ", held " << held;
}
