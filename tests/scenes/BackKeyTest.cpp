// Esc (the phone's Back key) on every menu screen does what the screen's own way out does:
// it closes the panel in front, or, with none open, goes back to the previous screen.
#include <ostream>
#include <string>
#include <vector>

#include "ChooseScreenFixture.h"
#include "core/PlumvaleScenes.h"
#include "menus/EditCharacterController.h"
#include "platform/ui/EventSystem.h"

namespace {

using LoadingScreen::PlumvaleScenes;
namespace M = scenes::MenuLayout::MainMenu;

struct BackCase {
    const char* name;
    const char* scene;
    ::GameType gameType;
    std::vector<const char*> clicks;  // what the player opened first
    const char* closes;               // the panel Esc closes; null when the screen is left
    const char* staysOpen;            // what is still open behind it
    const char* goesTo;               // the screen Esc goes back to
};

const BackCase kCases[] = {
    {"LevelPageGoesToTheMainMenu",
     PlumvaleScenes::ChooseLevelsScene,
     ::GameType::Levels,
     {},
     nullptr,
     nullptr,
     PlumvaleScenes::MainMenuScene},
    {"NewLevelPanelCloses",
     PlumvaleScenes::ChooseLevelsScene,
     ::GameType::Levels,
     {"Chapters/Chapter1/Cards/Card1"},
     "NewLevelPanel",
     nullptr,
     nullptr},
    {"CompletedLevelPanelCloses",
     PlumvaleScenes::ChooseLevelsScene,
     ::GameType::Levels,
     {"Chapters/Chapter1/Cards/Card0"},
     "CompleteLevelPanel",
     nullptr,
     nullptr},
    {"LevelPageCoinStoreCloses",
     PlumvaleScenes::ChooseLevelsScene,
     ::GameType::Levels,
     {"Coins"},
     "GameStore",
     nullptr,
     nullptr},
    {"HeroScreenGoesToTheLevelPage",
     PlumvaleScenes::ChooseCharacterScene,
     ::GameType::Levels,
     {},
     nullptr,
     nullptr,
     PlumvaleScenes::ChooseLevelsScene},
    {"HeroScreenOfARecordGameGoesToTheMainMenu",
     PlumvaleScenes::ChooseCharacterScene,
     ::GameType::Record,
     {},
     nullptr,
     nullptr,
     PlumvaleScenes::MainMenuScene},
    {"CustomisationPanelGoesBackToTheChoosePanel",
     PlumvaleScenes::ChooseCharacterScene,
     ::GameType::Levels,
     {"ChoosePanel/Customise"},
     "EditPanel",
     "ChoosePanel",
     nullptr},
    {"LockedHeroNoticeCloses",
     PlumvaleScenes::ChooseCharacterScene,
     ::GameType::Levels,
     {"ChoosePanel/Pages/Page0/Card2/Locked"},
     "Dialog",
     "ChoosePanel",
     nullptr},
    {"HeroScreenCoinStoreCloses",
     PlumvaleScenes::ChooseCharacterScene,
     ::GameType::Levels,
     {"Coins"},
     "GameStore",
     "ChoosePanel",
     nullptr},
    {"SettingsClose",
     PlumvaleScenes::MainMenuScene,
     ::GameType::Levels,
     {M::kSettingsButton},
     M::kSettingsPanel,
     nullptr,
     nullptr},
    {"CreditsCloseAndTheSettingsStay",
     PlumvaleScenes::MainMenuScene,
     ::GameType::Levels,
     {M::kSettingsButton, M::kCredits},
     M::kCreditsPanel,
     M::kSettingsPanel,
     nullptr},
    {"ProfileCloses",
     PlumvaleScenes::MainMenuScene,
     ::GameType::Levels,
     {M::kLevelButton},
     M::kProfilePanel,
     nullptr,
     nullptr},
    {"MainMenuCoinStoreCloses",
     PlumvaleScenes::MainMenuScene,
     ::GameType::Levels,
     {M::kStoreButton},
     M::kGameStore,
     nullptr,
     nullptr},
    {"ExitQuestionIsAnsweredNo",
     PlumvaleScenes::MainMenuScene,
     ::GameType::Levels,
     {M::kExitButton},
     M::kDialog,
     nullptr,
     nullptr},
};

void PrintTo(const BackCase& c, std::ostream* os) {
    *os << c.name;
}

class BackKeyTest : public ChooseScreenTest, public ::testing::WithParamInterface<BackCase> {
protected:
    static void PressBack() {
        ui::EventSystem::KeyDown(ui::Key::Escape);
        Step();
        ui::EventSystem::KeyUp(ui::Key::Escape);
        Step();
    }
};

TEST_P(BackKeyTest, EscapeDoesWhatTheScreensWayOutDoes) {
    const BackCase& c = GetParam();
    GameManager::GetChapters();
    Win(0, 0, 2);  // level 1-1 won: its card opens the completed-level panel
    GameManager::SetGameType(c.gameType);
    DailyRewardsController::panelShowed = true;  // the menu opens without the daily reward
    Open(c.scene);
    for (const char* path : c.clicks) {
        ASSERT_TRUE(Click(path)) << path;
        StepSeconds(1);
    }
    if (c.closes) {
        ASSERT_TRUE(Shown(c.closes)) << "the panel did not open";
    }
    PressBack();
    StepSeconds(1.2);  // the level panels slide out, then hide
    if (c.goesTo) {
        EXPECT_TRUE(StepUntilScene(c.goesTo, 30)) << "on " << ActiveScene();
        return;
    }
    EXPECT_EQ(ActiveScene(), c.scene) << "Esc left the screen instead of closing the panel";
    EXPECT_FALSE(Shown(c.closes));
    if (c.staysOpen) {
        EXPECT_TRUE(Shown(c.staysOpen));
    }
    EXPECT_FALSE(engine::Application::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The daily reward offered when the menu opens is a panel too: Esc closes it without a claim,
// and the next Esc asks whether to leave the game.
TEST_F(ChooseScreenTest, EscapeClosesTheDailyRewardThenAsksToLeave) {
    Open(PlumvaleScenes::MainMenuScene);
    ASSERT_TRUE(Shown(M::kDailyPanel));
    const int day = Profile::DailyRewardCurrentDay();
    ui::EventSystem::KeyDown(ui::Key::Escape);
    ui::EventSystem::KeyUp(ui::Key::Escape);
    Step();
    EXPECT_FALSE(Shown(M::kDailyPanel));
    EXPECT_EQ(Profile::DailyRewardCurrentDay(), day) << "nothing claimed";
    EXPECT_FALSE(Shown(M::kDialog));
    ui::EventSystem::KeyDown(ui::Key::Escape);
    ui::EventSystem::KeyUp(ui::Key::Escape);
    Step();
    EXPECT_TRUE(Shown(M::kDialog)) << "the exit question";
}

}  // namespace
