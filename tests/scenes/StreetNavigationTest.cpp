// The street's ways out: Home and Levels on the pause panel lead to their scenes, and the
// menus run unpaused; the win panel's Back leads to the level page whatever its video offer;
// Back (Esc) leaves the result and rate panels by their own way out.
// (A way that cannot be taken: GameFlowTest.)
#include "MenuSceneFixture.h"
#include "street/FartController.h"
#include "street/GamePoints.h"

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

TEST_F(StreetNavigationTest, TheWinPanelsBackLeadsToTheLevelPageWhileTheDoubleCoinsAreOffered) {
    PlayToTheResultPanel(/*win=*/true);
    ASSERT_TRUE(Shown("WinPanel"));
    ASSERT_TRUE(Shown("WinPanel/Body/DoubleCoins"));
    ASSERT_FALSE(Shown("WinPanel/Body/Levels")) << "shown only once the video is watched";
    ASSERT_TRUE(Click("WinPanel/Body/Back"));
    ASSERT_TRUE(StepUntilScene("ChooseLevelsScene", 3));
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
}

TEST_F(StreetNavigationTest, BackLeavesTheResultAndRatePanelsAsTheirWayOutDoes) {
    struct Case {
        const char* name;
        bool win;
        // Shown first: Levels as after a watched double-coins video, the rate panel as at
        // every tenth win; may be null.
        const char* before;
        const char* panel;  // the panel Back is pressed on
        const char* scene;  // where Back leads
    };
    const Case cases[] = {
        {"lose panel: Levels", false, nullptr, "LosePanel", "ChooseLevelsScene"},
        {"win panel before its video is decided: Back", true, nullptr, "WinPanel",
         "ChooseLevelsScene"},
        {"win panel after its video: Back", true, "WinPanel/Body/Levels", "WinPanel",
         "ChooseLevelsScene"},
        {"rate panel: Later", true, "RatePanel", "RatePanel", "RecordGameScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        PlayToTheResultPanel(c.win);
        if (c.before) Object(c.before).SetActive(true);
        ASSERT_TRUE(Shown(c.panel));
        ui::EventSystem::KeyDown(ui::Key::Escape);
        Step();
        ui::EventSystem::KeyUp(ui::Key::Escape);
        ASSERT_TRUE(StepUntilScene(c.scene, 3));
        if (std::string(c.scene) == "RecordGameScene") {
            EXPECT_FALSE(Shown(c.panel));
            EXPECT_TRUE(Profile::RatePanelLaterClick());
            EXPECT_TRUE(Shown("WinPanel"));
        }
        TearDown();
    }
}

}  // namespace
