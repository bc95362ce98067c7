// The street's ways out: Home and Levels on the pause panel lead to their scenes, and the
// menus run unpaused. (A way that cannot be taken: GameFlowTest.)
#include "MenuSceneFixture.h"

namespace {

class StreetNavigationTest : public MenuSceneTest {
protected:
    void Pause() {
        ASSERT_TRUE(Click("PauseButton"));
        Step();
        ASSERT_TRUE(Shown("PausePanel"));
        ASSERT_EQ(engine::Time::timeScale, 0.0f);
    }

    // One way out of a fresh game (the fixture starts one game per test).
    void LeaveBy(const char* button, const char* scene) {
        StartGame(::GameType::Levels, 0, 0);
        Pause();
        ASSERT_TRUE(Click(button));
        ASSERT_TRUE(StepUntilScene(scene, 3)) << button;
        EXPECT_EQ(engine::Time::timeScale, 1.0f);
    }
};

TEST_F(StreetNavigationTest, HomeOnThePausePanelLeadsToTheMainMenuUnpaused) {
    LeaveBy("PausePanel/Body/Home", "MainMenuScene");
}

TEST_F(StreetNavigationTest, LevelsOnThePausePanelLeadsToTheLevelSelectionUnpaused) {
    LeaveBy("PausePanel/Body/Levels", "ChooseLevelsScene");
}

}  // namespace
