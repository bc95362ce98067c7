// A new player's whole tutorial, through pointer events only: the main menu's tutorial
// button, the four steps as a finger plays them, and back to the main menu with no error
// line; a second press starts again from the first step.
#include <string>
#include <vector>

#include "MenuSceneFixture.h"
#include "scenes/TutorialScreen.h"
#include "tutorial/TutorialController.h"

namespace {

namespace M = scenes::MenuLayout::MainMenu;
using scenes::StreetScreen;
using scenes::TutorialScreen;

const std::string kFart = StreetScreen::kFartButton;
const std::string kStealth = StreetScreen::kStealthFartButton;

class TutorialJourneyTest : public MenuSceneTest {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        TutorialController::Steps().clear();
    }
    void TearDown() override {
        MenuSceneTest::TearDown();
        TutorialController::Steps().clear();
    }

    // Presses the menu's tutorial button and plays until the street's loading screen is gone.
    static void PressTutorial() {
        ASSERT_TRUE(Click(M::kTutorial));
        ASSERT_TRUE(StepUntilScene("RecordGameScene", 120));
        Step(2);  // the street's first frame raises its loading screen
        for (int i = 0; i < 120 && GameController::loadingScreenEnabled(); ++i) Step();
        ASSERT_FALSE(GameController::loadingScreenEnabled());
    }
    // Waits for the step's message, reads it for as long as it must stay, and closes it.
    static void ReadAndCloseMessage(const std::string& step) {
        const std::string close = step + TutorialScreen::kCloseMessage;
        for (int i = 0; i < 600 && !(Shown(close) && Get<ui::Button>(close).enabled()); ++i) Step();
        ASSERT_TRUE(Click(close)) << step;
        StepSeconds(0.6);
        ASSERT_FALSE(Shown(step + TutorialScreen::kMessage)) << step;
    }
    // Steps until the object is gone, at most `seconds`.
    static bool StepUntilGone(const std::string& path, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && Find(path); ++i) Step();
        return !Find(path);
    }
};

TEST_F(TutorialJourneyTest, ANewPlayerFollowsTheFourStepsFromTheMenuBackToTheMenu) {
    LaunchToMainMenu();
    CloseDailyRewards();
    const auto coins = GameManager::PlayerCoins();
    const auto experience = GameManager::PlayerExperience();
    PressTutorial();

    // One: the bar fills; a tap, then a hold until the bar is nearly empty.
    const std::string first = TutorialScreen::kFirstStep;
    ASSERT_TRUE(Shown(first));
    ReadAndCloseMessage(first);
    StepSeconds(4);
    ASSERT_TRUE(Click(kFart));
    ASSERT_TRUE(Press(kFart));
    ASSERT_TRUE(StepUntilGone(first, 10)) << "the first step never ended";
    ASSERT_TRUE(Release(kFart));

    // Two: the bystander; the first fart with no car is noticed.
    const std::string second = TutorialScreen::kSecondStep;
    ASSERT_TRUE(Shown(second));
    ReadAndCloseMessage(second);
    ASSERT_TRUE(Press(kFart));
    StepSeconds(1);
    ASSERT_TRUE(Release(kFart));
    ASSERT_TRUE(StepUntilGone(second, 5)) << "the second step never ended";

    // Three: the car drives in, waits, and drives on after a tap.
    const std::string third = TutorialScreen::kThirdStep;
    ASSERT_TRUE(Shown(third));
    ReadAndCloseMessage(third);
    ASSERT_TRUE(Click(kFart));
    ASSERT_TRUE(StepUntilGone(third, 10)) << "the car never left";

    // Four: the stealth fart spends its bar; the closing message; the main menu.
    const std::string fourth = TutorialScreen::kFourthStep;
    ASSERT_TRUE(Shown(fourth));
    ReadAndCloseMessage(fourth);
    ASSERT_TRUE(Press(kStealth));
    for (int i = 0; i < 900 && !Shown(fourth + TutorialScreen::kLastMessage); ++i) Step();
    ASSERT_TRUE(Shown(fourth + TutorialScreen::kLastMessage));
    ASSERT_TRUE(Release(kStealth));
    ASSERT_TRUE(StepUntilScene("MainMenuScene", 4 * 60));
    Step();

    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
    for (const char* line : {"TutorialFirstStep - StopStep", "TutorialSecondStep - StopStep",
                             "TutorialThirdStep - StopStep", "TutorialFourthStep - StopStep"})
        EXPECT_EQ(engine::Log::Count(line), 1u) << line;
    EXPECT_EQ(prefs::Preferences::Store().GetInt(TutorialController::kPreferencesKey), 3);
    EXPECT_FALSE(GameController::isTutor);
    EXPECT_FALSE(FartController::isTutor);
    EXPECT_FALSE(VehicleController::isTutor);
    EXPECT_FALSE(SideWalkElementsController::isTutor);
    EXPECT_FALSE(SubsidiaryCharactersController::isTutor);
    EXPECT_EQ(GameManager::PlayerCoins(), coins) << "the tutorial books nothing";
    EXPECT_EQ(GameManager::PlayerExperience(), experience);

    // A second press starts again from the first step.
    PressTutorial();
    EXPECT_TRUE(Shown(first));
    EXPECT_FALSE(Shown(fourth));
    EXPECT_EQ(prefs::Preferences::Store().GetInt(TutorialController::kPreferencesKey), 0);
}

}  // namespace
