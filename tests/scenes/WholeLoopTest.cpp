// The whole loop of the game with presses alone: the main menu, the level page, a level's
// panel, Play, the loading scene, a won game, Next, and back to the level page, which shows
// the stars just won and the next level open.
#include "ChooseScreenFixture.h"
#include "scenes/MenuLayout.h"
#include "street/GamePoints.h"

namespace {
namespace M = scenes::MenuLayout::MainMenu;
constexpr const char* kFirstCard = "Chapters/Chapter1/Cards/Card0";
constexpr const char* kSecondCard = "Chapters/Chapter1/Cards/Card1";
}  // namespace

class WholeLoopTest : public ChooseScreenTest {
protected:
    void ClickAndStep(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Step();
    }
    // Plays until the street (a new one, after Next) is up and its loading screen gone.
    static bool StreetReady() {
        if (!StepUntilScene("RecordGameScene")) return false;
        Step(2);
        for (int i = 0; i < 600 && GameController::loadingScreenEnabled(); ++i) Step();
        return !GameController::loadingScreenEnabled() && !Shown("LoadingScreen");
    }
};

TEST_F(WholeLoopTest, FromTheMainMenuToAWonLevelAndBackToItsStars) {
    LaunchToMainMenu();
    CloseDailyRewards();
    ClickAndStep(M::kPlayLevels);
    ASSERT_TRUE(StepUntilScene("ChooseLevelsScene", 5));
    Step();
    ClickAndStep(kFirstCard);
    ASSERT_TRUE(Shown("NewLevelPanel"));
    StepSeconds(1);
    ClickAndStep("NewLevelPanel/Body/Play");
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    ASSERT_TRUE(StreetReady()) << "the street never came";
    EXPECT_EQ(GameManager::SelectedLevel(), 0);

    // The level's tasks done as a player would have them: the taxis caught and the points.
    const auto& level = *GameManager::Chapter()->levels[0];
    ASSERT_FALSE(level.tasks.empty());
    GamePoints::PointsGame = static_cast<float>(std::max(level.points, 400));
    GameManager::SetVehiclesCaught(level.tasks[0]->objective);
    Step();
    StepSeconds(4);
    ASSERT_TRUE(Shown("WinPanel"));
    const int stars = GameManager::GetLevelRating(0, 0);
    ASSERT_GE(stars, 1);
    EXPECT_EQ(GameManager::GetLevelScore(0, 0), 400);

    ClickAndStep("WinPanel/Body/NextLevel");
    ASSERT_TRUE(StreetReady());
    EXPECT_EQ(GameManager::SelectedLevel(), 1);
    ClickAndStep("PauseButton");
    StepSeconds(1);
    ClickAndStep("PausePanel/Body/Levels");
    ASSERT_TRUE(StepUntilScene("ChooseLevelsScene", 5));
    Step();
    EXPECT_TRUE(Shown(std::string(kFirstCard) + "/Active/Rate/Stars" + std::to_string(stars)));
    EXPECT_FALSE(Shown(std::string(kFirstCard) + "/Active/Rate/Stars0"));
    EXPECT_TRUE(Shown(std::string(kSecondCard) + "/Active/Rate/Stars0"));
    EXPECT_EQ(engine::Time::timeScale, 1);

    // The won level now opens its completed panel, with the best score.
    ClickAndStep(kFirstCard);
    EXPECT_TRUE(Shown("CompleteLevelPanel"));
    EXPECT_EQ(GameManager::PreviousScore, 400);
}
