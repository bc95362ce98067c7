// Every game starts from the street's launch values: whatever the last game left in the shared
// state is gone after a restart, a next level, a switch to another scene and a new game.
#include <functional>
#include <utility>

#include "StreetSceneFixture.h"
#include "street/StreetGameMembers.h"

namespace {

LevelData PointsLevel(int points) {
    LevelData level;
    level.points = points;
    return level;
}

class StreetGameResetTest : public StreetSceneTest {
protected:
    void TearDown() override {
        engine::World::SetSceneSwitchHook({});
        StreetSceneTest::TearDown();
    }
    // Two points levels in a row, the first one started.
    void PlayPointsLevel() {
        UseLevel(0, 0, PointsLevel(25));
        UseLevel(0, 1, PointsLevel(25));
        StartGame(::GameType::Levels, 0, 0);
    }
    static void Win() {
        GamePoints::PointsGame = 30;
        Step();
        ASSERT_TRUE(Game().won());
        StepSeconds(3.1);
        ASSERT_TRUE(Shown("WinPanel"));
    }
    static void Lose() {
        GamePoints::PointsGame = 12;
        FartController::FartProgress = 100;
        Step(2);
        ASSERT_TRUE(Game().lost());
        StepSeconds(3.1);
        ASSERT_TRUE(Shown("LosePanel"));
    }
    // Steps through the switch and the loading of the street it leads to.
    static void WaitForStreet() {
        Step(2);  // the switch, then the first frame of the new street
        for (int i = 0; i < 600 && GameController::loadingScreenEnabled(); ++i) Step();
        ASSERT_FALSE(GameController::loadingScreenEnabled());
        ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), StreetGame::kSceneName);
    }
};

TEST_F(StreetGameResetTest, ARestartAndANextAfterAPointsLevelStartAtZeroPoints) {
    struct Case {
        const char* name;
        void (*end)();
        const char* button;
        int level;
    };
    const Case cases[] = {
        {"restart after a loss", &StreetGameResetTest::Lose, "LosePanel/Body/Restart", 0},
        {"next after a win", &StreetGameResetTest::Win, "WinPanel/Body/NextLevel", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayPointsLevel();
        c.end();
        const int coins = GameManager::PlayerCoins();
        const int experience = GameManager::PlayerExperience();
        ASSERT_TRUE(Click(c.button));
        WaitForStreet();
        EXPECT_EQ(GameManager::SelectedLevel(), c.level);
        EXPECT_EQ(GamePoints::PointsGame, 0);
        EXPECT_EQ(GamePoints::LevelPointsGame, 0);
        EXPECT_TRUE(Text("TaskBar/Points/Collected").starts_with("0/"));
        StepSeconds(5);  // the panels' delay and more: nothing ends, nothing is booked again
        EXPECT_FALSE(Game().won());
        EXPECT_FALSE(Game().lost());
        EXPECT_FALSE(Shown("WinPanel"));
        EXPECT_EQ(GameManager::PlayerCoins(), coins);
        EXPECT_EQ(GameManager::PlayerExperience(), experience);
        TearDown();
    }
}

TEST_F(StreetGameResetTest, NoValueOfTheLastGameRemainsAfterAnyWayOutOfIt) {
    struct Case {
        const char* name;
        std::function<void()> leave;   // ends the game and leaves its street
        std::function<void()> arrive;  // steps until the next scene stands
    };
    const Case cases[] = {
        {"restart",
         [] {
             ASSERT_TRUE(Click("PauseButton"));
             ASSERT_TRUE(Click("PausePanel/Body/Restart"));
         },
         &StreetGameResetTest::WaitForStreet},
        {"next level",
         [] {
             Win();
             ASSERT_TRUE(Click("WinPanel/Body/NextLevel"));
         },
         &StreetGameResetTest::WaitForStreet},
        {"switch to another scene", [] { engine::SceneManager::LoadScene("Gallery"); },
         [] { Step(2); }},
        {"new game after another scene", [] { engine::SceneManager::LoadScene("Gallery"); },
         [this] {
             Step(2);
             StartGame(::GameType::Levels, 0, 1, /*traffic=*/true);
             WaitForStreet();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayPointsLevel();
        // The last game's values, as they stand when its street is left.
        static bool leaving;
        leaving = true;
        engine::World::SetSceneSwitchHook([] {
            if (std::exchange(leaving, false)) streetmembers::DirtyAll();
        });
        c.leave();
        c.arrive();
        EXPECT_EQ(streetmembers::Stale(), std::vector<std::string>{});
        TearDown();
    }
}

}  // namespace
