// The four tutorial steps played in the street scene on the tutorial level, with presses on
// the screen's own buttons as a finger makes them.
#include <algorithm>
#include <string>

#include "StreetSceneFixture.h"
#include "platform/engine/Log.h"
#include "scenes/TutorialScreen.h"
#include "street/CoverIndicator.h"
#include "street/GamePoints.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFourthStep.h"
#include "tutorial/TutorialThirdStep.h"

namespace {

using audio::AudioEvent;
using scenes::StreetScreen;
using scenes::TutorialScreen;

// A step's path is also the prefix of its parts: the tests append constants such as
// TutorialScreen::kMessage or kSkip to it, so both halves must fit together as one path.
const std::string kFirst = TutorialScreen::kFirstStep;
const std::string kSecond = TutorialScreen::kSecondStep;
const std::string kThird = TutorialScreen::kThirdStep;
const std::string kFourth = TutorialScreen::kFourthStep;
const std::string kFart = StreetScreen::kFartButton;
const std::string kStealth = StreetScreen::kStealthFartButton;

// The message shows 1.5 s after the step begins (2.5 s in the third step), may be closed
// 3 s later and closes by itself 5 s after that, with a 0.5 s animation.
constexpr double kUntilClosable = 1.5 + 3 + 0.1;
// This adds up to 10.1 s from the start of a step. The last 0.1 s is slack, so that a check made
// then falls after the closing animation and not on its last frame. Steps whose message comes
// later add the difference themselves.
constexpr double kUntilClosedByItself = 1.5 + 3 + 5 + 0.5 + 0.1;

// Drives the real street scene by simulated time and button presses, then reads the shown objects,
// the static controller flags, the stored step and the recorded sounds and log lines. Since much
// of that state is static, each test first brings the tutorial to a known step, by StartTutorial
// and Skip or by a stored number.
class TutorialStepsTest : public StreetSceneTest {
protected:
    void SetUp() override {
        StreetSceneTest::SetUp();
        // The step list is static and outlives a single test, so it is emptied here and again
        // after the teardown. Steps left over from another test would otherwise mix with the ones
        // this scene adds.
        TutorialController::Steps().clear();
    }
    void TearDown() override {
        StreetSceneTest::TearDown();
        TutorialController::Steps().clear();
    }

    // As the main menu's tutorial button opens it: from the first step.
    void StartTutorial() {
        // A stored number makes the tutorial resume at that step, so the key has to go before
        // StartGame for the first step to come up.
        prefs::Preferences::Store().DeleteKey(TutorialController::kPreferencesKey);
        StartGame(::GameType::Levels, 0, 8);
    }
    // The stored number counts from zero: 0 is the first step and 3 the fourth, and it stays 3
    // once the tutorial is over. An empty optional equals no number, so a comparison with 0 cannot
    // pass on an empty result.
    static std::optional<long long> StoredStep() {
        return prefs::Preferences::Store().GetInt(TutorialController::kPreferencesKey);
    }
    // Tells only whether the button is enabled. The blocker that lies over it is a separate
    // object, which is why the tests check the two side by side.
    static bool FartButtonOn() { return Get<ui::Button>(kFart).enabled(); }
    static std::size_t Sounds(const std::string& name) {
        const auto names = Audio().Names(AudioEvent::Kind::Sound);
        // The count covers the sounds recorded since the last Audio().Clear(). The cast turns the
        // signed result of std::ranges::count into the unsigned type that the tests compare with
        // 1u.
        return static_cast<std::size_t>(std::ranges::count(names, name));
    }
    // Closes the current step's message as soon as it may be closed.
    static void CloseMessage(const std::string& step, double wait = kUntilClosable) {
        // The wait runs from this call, not from the start of the step. A test that has already
        // spent time in the step passes the rest, for example 4.6 - 1.6 = 3 s after a
        // StepSeconds(1.6).
        StepSeconds(wait);
        ASSERT_TRUE(Click(step + TutorialScreen::kCloseMessage)) << step;
        // Covers the 0.5 s closing animation, so the message is hidden and the controls are free
        // when the helper returns.
        StepSeconds(0.6);
    }
    // Ends a step without playing it; the extra frame lets the next step come up. On the fourth
    // step it starts the closing message instead, and the step's objects stay for now.
    static void Skip(const std::string& step) {
        ASSERT_TRUE(Click(step + TutorialScreen::kSkip)) << step;
        Step();
    }
};

TEST_F(TutorialStepsTest, TheFirstStepShowsItsMessageThenFreesTheFartButton) {
    StartTutorial();
    EXPECT_EQ(StoredStep(), 0);
    EXPECT_TRUE(Shown(kFirst));
    EXPECT_FALSE(Shown(kSecond)) << "a waiting step is hidden";
    EXPECT_FALSE(Shown("TaskBar"));
    EXPECT_FALSE(Shown("StealthFartPanel")) << "the stealth fart waits for the last step";
    EXPECT_TRUE(Shown("FartPanel"));
    EXPECT_TRUE(Shown(kFirst + TutorialScreen::kFartBlocker));
    EXPECT_FALSE(FartButtonOn());
    EXPECT_FALSE(Shown(kFirst + TutorialScreen::kMessage));

    StepSeconds(1.6);
    EXPECT_TRUE(Shown(kFirst + TutorialScreen::kMessage));
    EXPECT_FALSE(Get<ui::Button>(kFirst + TutorialScreen::kCloseMessage).enabled())
        << "the message stays up for 3 s before it may be closed";
    // Either outcome is accepted: the press finds no target, or it lands on something that does
    // not start the fart.
    EXPECT_FALSE(Press(kFart) && FartController::_isPointerDown) << "the blocker takes the press";
    Release(kFart);

    // Brings the time since the start of the step to 10.1 s, just past the message's own close.
    StepSeconds(kUntilClosedByItself - 1.6);
    EXPECT_FALSE(Shown(kFirst + TutorialScreen::kMessage)) << "closed by itself";
    EXPECT_TRUE(FartButtonOn());
    EXPECT_FALSE(Shown(kFirst + TutorialScreen::kFartBlocker));
    EXPECT_TRUE(Shown(kFirst + TutorialScreen::kFartArrow));
    EXPECT_FALSE(FartController::isTutor) << "the bar fills by itself";
}

TEST_F(TutorialStepsTest, TheFirstStepCapsTheBarAtEightyAndAHoldBeforeAnyClickDoesNotEndIt) {
    StartTutorial();
    CloseMessage(kFirst);
    StepSeconds(30);
    EXPECT_FLOAT_EQ(FartController::FartProgress, 80) << "the bar never passes 80 here";
    EXPECT_FALSE(GameController::isTutor && Game().lost()) << "and nothing is lost";

    ASSERT_TRUE(Press(kFart));
    // From 80, the bar needs (80 - 20) / 25 = 2.4 s to reach 20, so 4 s leaves a clear margin.
    StepSeconds(4);  // 25 a second: far below 20
    EXPECT_LT(FartController::FartProgress, 20);
    EXPECT_TRUE(Shown(kFirst)) << "no click yet: the step goes on";
    EXPECT_FALSE(engine::Log::Contains("TutorialFirstStep - StopStep"));

    Release(kFart);  // the release completes the first click
    Step();
    EXPECT_TRUE(Find(kFirst)) << "one click: the step ends only while the button is held";
    // The bar is still low one frame after the release, so this press brings together all that the
    // step asks for: a completed click, a held button and a drained bar.
    ASSERT_TRUE(Press(kFart));
    Step();
    // Find and not Shown, because an ended step's object is removed, while a step that still waits
    // its turn is only hidden.
    EXPECT_FALSE(Find(kFirst)) << "held and drained after a click";
    EXPECT_EQ(engine::Log::Count("TutorialFirstStep - StopStep"), 1u);
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_TRUE(Shown(kSecond));
}

TEST_F(TutorialStepsTest, SixClicksEndTheFirstStepWhateverTheBarShows) {
    StartTutorial();
    CloseMessage(kFirst);
    StepSeconds(20);  // the bar at its cap of 80
    for (int click = 1; click <= 5; ++click) {
        ASSERT_TRUE(Click(kFart));
        Step();
        ASSERT_TRUE(Find(kFirst)) << "ended at click " << click;
        // Rules out the other way to end the step. With the bar above 20 the drained condition
        // cannot be met, so only the number of clicks can end it below.
        ASSERT_GT(FartController::FartProgress, 20);
    }
    ASSERT_TRUE(Click(kFart));
    Step();
    EXPECT_FALSE(Find(kFirst)) << "the sixth click ends it";
    EXPECT_EQ(StoredStep(), 1);
    EXPECT_FLOAT_EQ(FartController::FartProgress, 0) << "the next step starts with an empty bar";
}

TEST_F(TutorialStepsTest, ClosingAMessageTwiceLeavesTheSameFreedControls) {
    StartTutorial();
    CloseMessage(kFirst);
    EXPECT_TRUE(FartButtonOn());
    EXPECT_FALSE(Shown(kFirst + TutorialScreen::kFartBlocker));
    // CloseMessage took 4.6 + 0.6 = 5.2 s, so this reaches 10.7 s, past the 10.1 s by which the
    // message would have closed by itself.
    StepSeconds(5.5);  // the message's own close comes too
    EXPECT_FALSE(Shown(kFirst + TutorialScreen::kMessage));
    EXPECT_TRUE(FartButtonOn());
    EXPECT_FALSE(Shown(kFirst + TutorialScreen::kFartBlocker));
    EXPECT_TRUE(Shown(kFirst + TutorialScreen::kFartArrow));
}

TEST_F(TutorialStepsTest, TheSecondStepIsNoticedAtTheFirstHoldOnceWithNoClick) {
    StartTutorial();
    Skip(kFirst);
    ASSERT_TRUE(Shown(kSecond));
    EXPECT_EQ(StoredStep(), 1);
    ASSERT_TRUE(SubsidiaryCharactersController::subsidiaryCharacter);
    // The bystander is created together with the step but stays inactive until its entrance.
    EXPECT_FALSE(SubsidiaryCharactersController::subsidiaryCharacter->activeSelf());
    StepSeconds(2.1);  // the bystander comes 1.5 s in, the message 0.5 s later
    EXPECT_TRUE(SubsidiaryCharactersController::subsidiaryCharacter->activeSelf());
    EXPECT_TRUE(Shown(kSecond + TutorialScreen::kMessage));
    // The message came up at 2 s instead of 1.5 s, so it may be closed at 5 s. The wait is 4.6 +
    // 0.5 - 2.1 = 3 s, which ends at 5.1 s.
    CloseMessage(kSecond, kUntilClosable + 0.5 - 2.1);
    Audio().Clear();

    // The button is never released in this test, so no click is completed: the press alone must be
    // noticed.
    ASSERT_TRUE(Press(kFart));
    Step();
    EXPECT_EQ(Sounds("scream_guy"), 1u);
    EXPECT_TRUE(Shown(kSecond + TutorialScreen::kFartBlocker)) << "blocked again";
    EXPECT_FALSE(Find(kSecond + TutorialScreen::kFartArrow));
    StepSeconds(0.6);
    EXPECT_TRUE(Shown(kSecond + TutorialScreen::kOh));
    EXPECT_TRUE(FartController::isTutor) << "the bar stops filling";
    // This is about 2.1 s after the press, and the next check about 2.7 s after it. The picture
    // has to go between the two.
    StepSeconds(1.5);
    EXPECT_TRUE(Find(kSecond)) << "the picture stays 2 s";
    StepSeconds(0.6);
    EXPECT_FALSE(Find(kSecond));
    EXPECT_EQ(Sounds("scream_guy"), 1u) << "however long the button was held";
    EXPECT_EQ(engine::Log::Count("TutorialSecondStep - StopStep"), 1u);
    EXPECT_EQ(StoredStep(), 2);
    EXPECT_FALSE(Game().lost()) << "an uncovered fart loses nothing in the tutorial";
}

TEST_F(TutorialStepsTest, AButtonHeldFromTheFirstStepIsNoticedOnlyAfterTheSecondStepsLesson) {
    StartTutorial();
    CloseMessage(kFirst);
    StepSeconds(10);
    ASSERT_TRUE(Click(kFart));  // one click, then hold until the bar is drained
    ASSERT_TRUE(Press(kFart));
    // The limit of 600 frames, 10 s of play, makes a step that never ends fail at the assertion
    // below and not hang the test.
    for (int i = 0; i < 600 && Find(kFirst); ++i) Step();
    ASSERT_FALSE(Find(kFirst));
    // The hold must survive the change of step, or the checks below would test nothing.
    ASSERT_TRUE(FartController::_isPointerDown);
    Audio().Clear();
    StepSeconds(2.1);  // the bystander, then the message
    EXPECT_TRUE(Shown(kSecond + TutorialScreen::kMessage)) << "the lesson comes first";
    EXPECT_EQ(Sounds("scream_guy"), 0u) << "nothing is noticed before the lesson";
    // The finger still holds the button, so the message closes by itself.
    StepSeconds(kUntilClosedByItself + 0.5 - 2.1 - 0.2);
    EXPECT_EQ(Sounds("scream_guy"), 0u) << "nor while the lesson is up";
    // The last check stood at 2.1 + 8.3 = 10.4 s. The lesson comes up at 2 s and is gone at 2 + 3
    // + 5 + 0.5 = 10.5 s, so these 0.3 s step just over that moment.
    StepSeconds(0.3);
    ASSERT_TRUE(FartController::_isPointerDown);
    EXPECT_EQ(Sounds("scream_guy"), 1u) << "the hold is noticed once the lesson is read";
    StepSeconds(3);
    EXPECT_FALSE(Find(kSecond));
    EXPECT_EQ(Sounds("scream_guy"), 1u);
}

TEST_F(TutorialStepsTest, TheThirdStepsCarWaitsAtMinusThreeForAClickNotAHold) {
    StartTutorial();
    Skip(kFirst);
    // Cleared before the skip and not after it, because the car is created, and sounds, while the
    // skip brings up the third step.
    Audio().Clear();
    Skip(kSecond);
    ASSERT_TRUE(Shown(kThird));
    // This reference is good only while the third step's object exists, so it is not used after
    // the car has left and the step is gone.
    auto& step = Get<TutorialThirdStep>(kThird);
    ASSERT_TRUE(step.vehicle());
    EXPECT_EQ(Sounds("taxi_yellow"), 1u) << "the car's sound when it is created";
    EXPECT_LT(step.vehicle()->transform.position().x, -12) << "it comes from off screen";

    CloseMessage(kThird, 2.5 + 3 + 0.1);
    EXPECT_NEAR(step.vehicle()->transform.position().x, -3, 0.2) << "it stands at -3";
    ASSERT_TRUE(Press(kFart));
    StepSeconds(2);
    EXPECT_NEAR(step.vehicle()->transform.position().x, -3, 0.2) << "a hold does not send it";
    // The car leaves on the release and not on the press, however long the button was down.
    ASSERT_TRUE(Release(kFart));  // press and release: a click
    StepSeconds(1);
    EXPECT_GT(step.vehicle()->transform.position().x, 3);
    ASSERT_TRUE(Click(kFart));
    EXPECT_EQ(Sounds("taxi_yellow"), 2u) << "once more at the first click, never again";

    StepSeconds(3);
    EXPECT_FALSE(Find(kThird));
    EXPECT_EQ(engine::Log::Count("TutorialThirdStep - StopStep"), 1u);
    EXPECT_EQ(StoredStep(), 3);
    EXPECT_EQ(Sounds("taxi_yellow"), 2u);
}

TEST_F(TutorialStepsTest, TheThirdStepsCarCoversAFartAndTheBadgeSaysSo) {
    StartTutorial();
    Skip(kFirst);
    Skip(kSecond);
    ASSERT_TRUE(Shown(kThird));
    // Looks the badge up anew at each call and reads what it shows, not the rule behind it.
    const auto covered = [] { return Get<CoverIndicator>(StreetScreen::kCover).shownCovered(); };
    Step();
    EXPECT_TRUE(covered()) << "the car is on its way in";
    CloseMessage(kThird, 2.5 + 3 + 0.1);
    ASSERT_NEAR(Get<TutorialThirdStep>(kThird).vehicle()->transform.position().x, -3, 0.2);
    EXPECT_TRUE(covered()) << "the car stands beside the player";
    ASSERT_TRUE(Press(kFart));
    StepSeconds(1);
    EXPECT_FALSE(FartController::isFullFartBar) << "a fart beside the car is covered";
    EXPECT_GT(GamePoints::PointsGame, 0) << "and earns points, as it will in a game";
    // This release also completes the click that sends the car away, so the 4 s below see it drive
    // off and the step end.
    ASSERT_TRUE(Release(kFart));
    StepSeconds(4);
    ASSERT_FALSE(Find(kThird));
    EXPECT_FALSE(covered()) << "the car has gone";
}

TEST_F(TutorialStepsTest, TheFourthStepEndsByTheStealthBarAloneAndReturnsToTheMenu) {
    StartTutorial();
    Skip(kFirst);
    Skip(kSecond);
    Skip(kThird);
    ASSERT_TRUE(Shown(kFourth));
    EXPECT_TRUE(Shown("StealthFartPanel"));
    EXPECT_FLOAT_EQ(StealthFartController::ProgressStealth, 50);
    StepSeconds(1.6);
    EXPECT_TRUE(Shown(kFourth + TutorialScreen::kStealthHighlight)) << "with the message";
    EXPECT_TRUE(Shown(kFourth + TutorialScreen::kStealthBlocker));
    // 1.6 s of the step have passed, so 3 s remain until the message may be closed.
    CloseMessage(kFourth, kUntilClosable - 1.6);
    EXPECT_FALSE(Shown(kFourth + TutorialScreen::kStealthHighlight));
    EXPECT_FALSE(Shown(kFourth + TutorialScreen::kStealthBlocker));

    ASSERT_TRUE(Press(kFart));
    StepSeconds(3);
    ASSERT_TRUE(Release(kFart));
    EXPECT_FALSE(Shown(kFourth + TutorialScreen::kLastMessage)) << "the fart bar is not the end";
    ASSERT_TRUE(Press(kStealth));
    for (int i = 0; i < 1200 && StealthFartController::ProgressStealth > 5; ++i) Step();
    // One more frame, so that the step can act on a bar that has just fallen to 5.
    Step();
    Release(kStealth);
    EXPECT_EQ(engine::Log::Count("TutorialFourthStep - StopStep"), 1u);
    EXPECT_TRUE(Shown(kFourth + TutorialScreen::kLastMessage));
    EXPECT_EQ(StoredStep(), 3) << "the last step stays the stored one";
    // Together with the 0.3 s below this makes 3.1 s, so the two checks lie on either side of the
    // 3 s for which the closing message stays.
    StepSeconds(2.8);
    EXPECT_TRUE(GameController::isTutor) << "the closing message stays 3 s";
    StepSeconds(0.3);
    EXPECT_FALSE(GameController::isTutor);
    EXPECT_FALSE(FartController::isTutor);
    EXPECT_FALSE(SubsidiaryCharactersController::isTutor);
    EXPECT_EQ(engine::Log::Count("TutorialFourthStep - StopStep"), 1u);
}

TEST_F(TutorialStepsTest, TheFourthStepsSkipStartsTheClosingMessageAtOnceAndSwitchesOff) {
    StartTutorial();
    Skip(kFirst);
    Skip(kSecond);
    Skip(kThird);
    Skip(kFourth);
    EXPECT_TRUE(Shown(kFourth + TutorialScreen::kLastMessage));
    EXPECT_FALSE(Get<ui::Button>(kFourth + TutorialScreen::kSkip).enabled());
    EXPECT_EQ(engine::Log::Count("TutorialFourthStep - StopStep"), 1u);
    StepSeconds(3.1);
    EXPECT_FALSE(GameController::isTutor);
}

TEST_F(TutorialStepsTest, AStoredStepResumesThereWhenTheTutorialLevelIsPlayedAgain) {
    // Zero-based, so 2 means the third step. StartTutorial cannot be used here, since it deletes
    // this key.
    prefs::Preferences::Store().SetInt(TutorialController::kPreferencesKey, 2);
    StartGame(::GameType::Levels, 0, 8);
    EXPECT_FALSE(Find(kFirst)) << "the passed steps take their objects with them";
    EXPECT_FALSE(Find(kSecond));
    EXPECT_TRUE(Shown(kThird));
    EXPECT_FALSE(Shown(kFourth));
}

TEST_F(TutorialStepsTest, AnOrdinaryGameAfterTheTutorialHasNoTutorialInIt) {
    StartTutorial();
    for (const std::string& step : {kFirst, kSecond, kThird, kFourth}) Skip(step);
    StepSeconds(3.1);
    ASSERT_EQ(StoredStep(), 3);

    // Started after a complete tutorial in the same process, so a static flag still raised by a
    // step would show up in this game.
    StartGame(::GameType::Record, 0, 0, /*traffic=*/true);
    Step(2);
    EXPECT_FALSE(Find(TutorialScreen::kRoot)) << "the game controller removed the overlay";
    EXPECT_FALSE(GameController::isTutor);
    EXPECT_FALSE(FartController::isTutor);
    EXPECT_FALSE(VehicleController::isTutor);
    EXPECT_FALSE(SideWalkElementsController::isTutor);
    EXPECT_FALSE(SubsidiaryCharactersController::isTutor);
    EXPECT_FLOAT_EQ(StealthFartController::ProgressStealth, 0);
    StepSeconds(2);
    EXPECT_GT(FartController::FartProgress, 9) << "the bar fills by itself";
    EXPECT_TRUE(Shown("StealthFartPanel"));
}

TEST_F(TutorialStepsTest, LeavingTheTutorialThroughThePausePanelsHomeLeavesNoFlagRaised) {
    // Home needs a scene of this name to load. An empty one is enough, as only its name is read,
    // and the check avoids registering the name twice.
    if (!engine::SceneManager::IsRegistered("MainMenuScene")) {
        engine::SceneManager::Register("MainMenuScene", 1, [](engine::Scene&) {});
    }
    StartTutorial();
    Skip(kFirst);
    StepSeconds(2.5);  // the second step's message is up, the bystander shown
    ASSERT_TRUE(Click("PauseButton"));
    StepSeconds(1);
    ASSERT_TRUE(Click("PausePanel/Body/Home"));
    Step(2);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenuScene");
    EXPECT_FALSE(GameController::isTutor);
    EXPECT_FALSE(FartController::isTutor);
    EXPECT_FALSE(VehicleController::isTutor);
    EXPECT_FALSE(SideWalkElementsController::isTutor);
    EXPECT_FALSE(SubsidiaryCharactersController::isTutor);
    EXPECT_TRUE(TutorialController::Steps().empty()) << "the street's steps went with it";
    EXPECT_EQ(StoredStep(), 1) << "the tutorial was left at its second step";
}

TEST_F(TutorialStepsTest, ARestartFromThePausePanelResumesTheTutorialAtItsStepWithNoTraffic) {
    StartTutorial();
    Skip(kFirst);
    ASSERT_TRUE(Click("PauseButton"));
    StepSeconds(1);
    ASSERT_TRUE(Click("PausePanel/Body/Restart"));
    // Right after the click the loading screen may not be up yet, so its flag alone could end the
    // loop too early. The frame count lets the restarted street raise it first, and 120 steps
    // bound the wait.
    for (int i = 0; i < 120 && (Frames() < 2 || GameController::loadingScreenEnabled()); ++i)
        Step();
    Step(2);
    EXPECT_FALSE(Find(kFirst));
    EXPECT_TRUE(Shown(kSecond));
    EXPECT_EQ(StoredStep(), 1);
    StepSeconds(20);
    EXPECT_TRUE(VehicleController::vehicles.empty()) << "no traffic comes in the tutorial";
    EXPECT_FALSE(Game().lost());
}

TEST_F(TutorialStepsTest, TheTutorialBooksNothing) {
    // Read before the tutorial starts, so the comparison at the end does not depend on what the
    // profile holds.
    const auto coins = GameManager::PlayerCoins();
    const auto experience = GameManager::PlayerExperience();
    StartTutorial();
    for (const std::string& step : {kFirst, kSecond, kThird, kFourth}) Skip(step);
    StepSeconds(3.1);
    // The end of the tutorial leads to the main menu, with no result on the way.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenuScene");
    EXPECT_EQ(GameManager::PlayerCoins(), coins);
    EXPECT_EQ(GameManager::PlayerExperience(), experience);
}

}  // namespace
