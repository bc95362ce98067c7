/*
 * Drives the fart and stealth buttons, by pointer and by key, through whole frames of a street
 * game and checks the numbers they move: the fart bar, the stealth charge and the points. A
 * typical test sets those static values, parks a mover as cover, presses, steps and reads the
 * totals. Sixty steps make a second, so the expected figures are rates times seconds. A press
 * lasts until its release unless the game cancels it first, so the steps taken between the two
 * decide the result.
 */
#include <cmath>

#include "StreetSceneFixture.h"
#include "platform/ui/Button.h"

namespace {
constexpr const char* kFart = "FartPanel/FartButton";
constexpr const char* kStealth = "StealthFartPanel/StealthFartButton";
}  // namespace

class FartControlsTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        // A level nobody can finish in these tests: five taxis that never come by themselves.
        LevelData level;
        level.tasks = {MakeTask(::Tasks::Vehicle, 5, GameData::Vehicles::Taxi)};
        UseLevel(0, 0, level);
        StartGame(::GameType::Levels, 0, 0);
        // Zeroed only after the start, so that nothing gained while the game was loading shifts
        // the timings the tests count from here.
        FartController::FartProgress = 0;
        GamePoints::PointsGame = 0;
    }
};

TEST_F(FartControlsTest, TheBarBurstsAfterTwentySecondsWithoutFarting) {
    // At 5 a second the bar needs 20 s, or 1200 frames, to reach 100. 1198 frames leave it just
    // short; the next three cover both the burst and the later frame in which the game takes the
    // loss.
    Step(60 * 20 - 2);
    EXPECT_FALSE(FartController::isFullFartBar);
    EXPECT_NEAR(Get<ui::Image>("FartPanel/FartBar/Fill").fillAmount,
                FartController::FartProgress / 100, 1e-6);
    Step(3);
    EXPECT_TRUE(FartController::isFullFartBar);
    EXPECT_TRUE(Game().lost());
}

TEST_F(FartControlsTest, TenSecondsOfCoveredFartingEarnTwentyPoints) {
    FartController::FartProgress = 90;
    // The bus is cover only. The level asks for taxis, so catching it cannot complete the task and
    // end the game in the middle of the count.
    ParkMover(GameData::Vehicles::Bus);
    ASSERT_TRUE(Press(kFart));
    EXPECT_TRUE(FartController::_isPointerDown);
    Step(600);
    // One frame earns 2/60, about 0.03 points, so the tolerance lets the count be one frame off
    // but not two.
    EXPECT_NEAR(GamePoints::PointsGame, 20.0f, 0.05f);
    EXPECT_NEAR(FartController::FartProgress, 90 - 5 * 10, 0.1f);  // 10 out, 5 in per second
    EXPECT_NEAR(StealthFartController::ProgressStealth, 3 * 10, 0.1f);
    EXPECT_FALSE(FartController::isFullFartBar);
    // Ten seconds at 0.7 s apiece give about 14 sounds; asking for more than 10 leaves room for
    // the exact start of the first.
    EXPECT_GT(Audio().Names(audio::AudioEvent::Kind::Sound).size(), 10u);  // a fart every 0.7 s
    Release(kFart);
    EXPECT_FALSE(FartController::_isPointerDown);
    EXPECT_EQ(Audio().Count(audio::AudioEvent::Kind::Pause), 1u);
}

TEST_F(FartControlsTest, AnEmptyBarEarnsPointsButNoStealthCharge) {
    // Held empty, as the tutorial holds it: the bar does not fill by itself.
    FartController::isTutor = true;
    FartController::FartProgress = 0;
    ParkMover(GameData::Vehicles::Bus);
    ASSERT_TRUE(Press(kFart));
    Step(120);
    // Two seconds at the usual 2 points a second. The points depend on the covered hold alone,
    // while the stealth charge also needs something in the bar to let out.
    EXPECT_NEAR(GamePoints::PointsGame, 4.0f, 0.05f);
    EXPECT_EQ(FartController::FartProgress, 0);
    EXPECT_EQ(StealthFartController::ProgressStealth, 0);
}

TEST_F(FartControlsTest, AnUncoveredFartIsCaughtInThatFrame) {
    struct Case {
        const char* name;
        bool subsidiaryOnly;
    };
    for (const Case c : {Case{"empty road", false}, Case{"only a subsidiary on the road", true}}) {
        SCOPED_TRACE(c.name);
        SetUp();
        // A mover with a subsidiary and no vehicle fills the road without counting as a car, so it
        // gives no cover.
        if (c.subsidiaryOnly) ParkMover(GameData::Vehicles::None, ::Subsidiaries::Homeless);
        ASSERT_FALSE(VehicleController::isCarOnRoad());
        ASSERT_TRUE(Press(kFart));
        // The first frame bursts the bar. The loss needs the second, because the game controller
        // has already updated when the button's burst happens.
        Step();
        EXPECT_TRUE(FartController::isFullFartBar);
        Step();
        EXPECT_TRUE(Game().lost());
        // The game over switched the controls off and cancelled the press.
        EXPECT_FALSE(FartController::_isPointerDown);
        EXPECT_FALSE(Get<ui::Button>(kFart).interactable());
        TearDown();
    }
}

TEST_F(FartControlsTest, AFullStealthFartLastsFiveSecondsAndDrainsTheBar) {
    StealthFartController::ProgressStealth = 100;
    FartController::FartProgress = 90;
    // The stealth button becomes interactable during a frame's update, not when the charge is
    // assigned, so one step must pass before the press.
    Step();
    ASSERT_TRUE(Get<ui::Button>(kStealth).interactable());
    ASSERT_TRUE(Press(kStealth));
    EXPECT_TRUE(StealthFartController::_isPointerDown);
    EXPECT_FALSE(Get<ui::Button>(kFart).interactable());  // the fart button waits
    Step(60 * 4);
    // The charge drains 20 a second, so 4 s take 80 of the 100 and leave 20. Points come at 10 a
    // second here, five times the rate of an ordinary fart.
    EXPECT_NEAR(StealthFartController::ProgressStealth, 20, 0.2f);
    EXPECT_NEAR(FartController::FartProgress, 90 - 20 * 4, 0.2f);  // 25 out, 5 in per second
    EXPECT_NEAR(GamePoints::PointsGame, 40, 0.2f);
    // 240 frames have passed; 62 more make 302, two beyond the 300 that empty the charge.
    Step(62);
    // Dry after 5 s: the press ends, but the fart button stays off until the release.
    EXPECT_FALSE(StealthFartController::_isPointerDown);
    EXPECT_NEAR(GamePoints::PointsGame, 50, 0.3f);
    EXPECT_FALSE(Get<ui::Button>(kStealth).interactable());
    EXPECT_FALSE(Get<ui::Button>(kFart).interactable());
    EXPECT_FALSE(FartController::isFullFartBar);  // a stealth fart needs no cover
    Release(kStealth);
    EXPECT_TRUE(Get<ui::Button>(kFart).interactable());
}

TEST_F(FartControlsTest, AnEmptyStealthBarIgnoresThePress) {
    StealthFartController::ProgressStealth = 0;
    Step();
    EXPECT_FALSE(Get<ui::Button>(kStealth).interactable());
    Press(kStealth);
    EXPECT_FALSE(StealthFartController::_isPointerDown);
    EXPECT_TRUE(Get<ui::Button>(kFart).interactable());
}

TEST_F(FartControlsTest, KeysHoldTheButtonsAndEscapePauses) {
    ParkMover(GameData::Vehicles::Bus);
    // A queued event is delivered by the next step, unlike the direct KeyDown and KeyUp calls
    // further down, whose effect can be read at once.
    ui::EventSystem::Queue({ui::EventSystem::InputEvent::Kind::KeyDown, 0, {}, ui::Key::Space});
    Step();
    EXPECT_TRUE(FartController::_isPointerDown);
    ui::EventSystem::Queue({ui::EventSystem::InputEvent::Kind::KeyUp, 0, {}, ui::Key::Space});
    Step();
    EXPECT_FALSE(FartController::_isPointerDown);

    StealthFartController::ProgressStealth = 50;
    Step();
    ui::EventSystem::KeyDown(ui::Key::S);
    EXPECT_TRUE(StealthFartController::_isPointerDown);
    ui::EventSystem::KeyUp(ui::Key::S);
    EXPECT_FALSE(StealthFartController::_isPointerDown);

    ui::EventSystem::KeyDown(ui::Key::Escape);
    ui::EventSystem::KeyUp(ui::Key::Escape);
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_TRUE(Shown("PausePanel"));
    // With the panel up, Escape resumes.
    ui::EventSystem::KeyDown(ui::Key::Escape);
    ui::EventSystem::KeyUp(ui::Key::Escape);
    // Resuming takes a second of real time, during which the time scale is still 0, so the check
    // waits a little longer than that.
    StepSeconds(1.1);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(Shown("PausePanel"));
}

// A touch screen shows the buttons' pictures only; the keys are written on them once the
// player has used a key, and stay so for the rest of the run (the next game too).
TEST_F(FartControlsTest, KeyHintsShowOnlyOnceAKeyHasBeenUsed) {
    const std::string fartHint = std::string(kFart) + "/Label";
    const std::string stealthHint = std::string(kStealth) + "/Label";
    ParkMover(GameData::Vehicles::Bus);
    Step();
    EXPECT_FALSE(Shown(fartHint));
    EXPECT_FALSE(Shown(stealthHint));
    ASSERT_TRUE(Press(kFart));  // a finger
    Step();
    ASSERT_TRUE(Release(kFart));
    Step();
    EXPECT_FALSE(Shown(fartHint)) << "a touch shows no keys";

    ui::EventSystem::KeyDown(ui::Key::Space);
    Step();
    ui::EventSystem::KeyUp(ui::Key::Space);
    Step();
    EXPECT_TRUE(Shown(fartHint));
    EXPECT_TRUE(Shown(stealthHint));
    EXPECT_EQ(Text(fartHint), "SPACE");

    ASSERT_TRUE(Click("PauseButton"));
    Step();
    ASSERT_TRUE(Click("PausePanel/Body/Restart"));
    // Restart loads the street again. The wait ends once the loading screen is gone and the frame
    // count has reached 2, or gives up after 600 frames.
    for (int i = 0; i < 600 && (GameController::loadingScreenEnabled() || Frames() < 2); ++i)
        Step();
    Step(2);
    EXPECT_TRUE(Shown(fartHint)) << "the next game keeps them";
}
