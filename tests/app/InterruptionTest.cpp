// A street game meets what a player's device does to it: the window loses the focus, is
// minimised, or the app goes to the background. The headless backend builds every frame's
// picture as a window would and takes the platform's window events injected.
#include <ostream>
#include <utility>

#include "core/AccessibilityOptions.h"
#include "platform/audio/RecordingAudioManager.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "scenes/StreetSceneFixture.h"

namespace {
constexpr const char* kFart = "FartPanel/FartButton";
using backend::WindowEvent;
}  // namespace

namespace backend {
// Test names and failures name the event, not its bytes.
void PrintTo(WindowEvent event, std::ostream* os) {
    constexpr const char* kNames[] = {"FocusLost", "FocusGained", "Minimised",
                                      "Restored",  "Background",  "Foreground"};
    *os << kNames[static_cast<int>(event)];
}
}  // namespace backend

class InterruptionTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        engine::World::SetDrawPhase([this] { backend_.Draw(); });
    }
    void TearDown() override {
        engine::World::SetDrawPhase({});
        StreetSceneTest::TearDown();
    }
    // One turn of the game's frame loop.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            backend_.PumpEvents();
            engine::World::Step(backend_.NextFrameSeconds());
            backend_.Present();
        }
    }
    void PlayWithTaxi() {
        StartGame(::GameType::Record, 0, 0);
        ParkMover(GameData::Vehicles::Taxi);
        FartController::FartProgress = 50;
        ASSERT_TRUE(Press(kFart));
        Frame(5);
        ASSERT_TRUE(FartController::_isPointerDown);
        ASSERT_FALSE(Shown("PausePanel"));
    }
    static std::size_t Pauses() { return Audio().Count(audio::AudioEvent::Kind::Pause); }

    backend::HeadlessBackend backend_{{.paced = false, .pictures = true}};
};

// Each way of leaving the player's view, with the event that brings the game back.
class LeavingTest : public InterruptionTest,
                    public testing::WithParamInterface<std::pair<WindowEvent, WindowEvent>> {};

TEST_P(LeavingTest, OpensThePausePanelAndPausesTheSounds) {
    const auto [event, back] = GetParam();
    PlayWithTaxi();
    const std::size_t pausesBefore = Pauses();
    backend_.Inject(event);
    Frame();
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale, 0);
    EXPECT_GT(Pauses(), pausesBefore);
    EXPECT_FALSE(FartController::_isPointerDown) << "the held fart button is let go";
    const float bar = FartController::FartProgress;
    Frame(120);
    EXPECT_EQ(FartController::FartProgress, bar) << "the game waits out of view";
    // Coming back leaves the game on its panel until the player resumes.
    backend_.Inject(back);
    Frame(30);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale, 0);
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    Frame(70);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale, 1);
}

INSTANTIATE_TEST_SUITE_P(
    WindowEvents, LeavingTest,
    testing::Values(std::pair{WindowEvent::FocusLost, WindowEvent::FocusGained},
                    std::pair{WindowEvent::Minimised, WindowEvent::Restored},
                    std::pair{WindowEvent::Background, WindowEvent::Foreground}));

// A fart started by a tap (the tap-to-toggle option) has no finger to lift: leaving the
// view ends it all the same, and coming back does not start it again.
TEST_F(InterruptionTest, ATapStartedFartEndsWhenTheWindowLosesTheFocus) {
    AccessibilityOptions::SetTapToToggle(true);
    StartGame(::GameType::Record, 0, 0);
    ParkMover(GameData::Vehicles::Taxi);
    FartController::FartProgress = 50;
    ASSERT_TRUE(Click(kFart));
    Frame(5);
    ASSERT_TRUE(FartController::_isPointerDown);
    const std::size_t pausesBefore = Pauses();
    backend_.Inject(WindowEvent::FocusLost);
    Frame();
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_FALSE(FartController::_isPointerDown);
    EXPECT_GT(Pauses(), pausesBefore);
    backend_.Inject(WindowEvent::FocusGained);
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    Frame(70);
    EXPECT_EQ(engine::Time::timeScale, 1);
    EXPECT_FALSE(FartController::_isPointerDown);
}

TEST_F(InterruptionTest, FocusLostWhileThePanelSlidesAwayBringsItBack) {
    PlayWithTaxi();
    ASSERT_TRUE(Click("PauseButton"));
    Frame(40);
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    Frame(20);
    backend_.Inject(WindowEvent::FocusLost);
    Frame(120);
    EXPECT_TRUE(Shown("PausePanel"));
    EXPECT_EQ(engine::Time::timeScale, 0);
}

TEST_F(InterruptionTest, AnEndedGameGoesOnToItsResultPanelOutOfView) {
    StartGame(::GameType::Record, 0, 0);
    FartController::FartProgress = 100;
    Frame(3);
    ASSERT_TRUE(Game().lost());
    backend_.Inject(WindowEvent::FocusLost);
    Frame(200);
    EXPECT_FALSE(Shown("PausePanel"));
    EXPECT_TRUE(Shown("LosePanel"));
}

TEST_F(InterruptionTest, NothingIsDrawnWhileTheWindowIsHidden) {
    StartGame(::GameType::Record, 0, 0, /*traffic=*/true);
    const long long before = backend_.builtFrames();
    Frame(10);
    EXPECT_EQ(backend_.builtFrames(), before + 10);
    backend_.Inject(WindowEvent::Minimised);
    Frame(60);
    EXPECT_EQ(backend_.builtFrames(), before + 10);
    EXPECT_TRUE(backend_.pacer().hidden());
    EXPECT_DOUBLE_EQ(backend_.pacer().Period(), backend::FramePacer::kHiddenSeconds);
    backend_.Inject(WindowEvent::Restored);
    Frame(5);
    EXPECT_EQ(backend_.builtFrames(), before + 15);
    // Focus lost alone keeps the window on screen: the paused picture is still drawn.
    backend_.Inject(WindowEvent::FocusLost);
    Frame(5);
    EXPECT_EQ(backend_.builtFrames(), before + 20);
}

// While a game plays the picture changes every frame; once the pause panel has slid in
// nothing moves and the window draws rarely; resuming brings the display's rate back.
TEST_F(InterruptionTest, AStillPictureIsDrawnRarely) {
    StartGame(::GameType::Record, 0, 0, /*traffic=*/true);
    const long long before = backend_.shownFrames();
    Frame(30);
    EXPECT_FALSE(backend_.pacer().still());
    EXPECT_EQ(backend_.shownFrames(), before + 30);
    Game().onClickMenu();
    Frame(10);
    EXPECT_FALSE(backend_.pacer().still()) << "the panel is still sliding in";
    Frame(60);
    EXPECT_TRUE(backend_.pacer().still());
    const long long shown = backend_.shownFrames();
    Frame(60);
    EXPECT_EQ(backend_.shownFrames(), shown);
    EXPECT_DOUBLE_EQ(backend_.pacer().Period(), backend::FramePacer::kStillSeconds);
    ASSERT_TRUE(Click("PausePanel/Body/Resume"));
    Frame(2);
    EXPECT_FALSE(backend_.pacer().still());
    EXPECT_DOUBLE_EQ(backend_.pacer().Period(), 1.0 / 60);
}
