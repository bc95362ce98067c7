// The reduced-motion option in the level selection: the level panel appears in place and
// leaves at once instead of sliding, and still closes as it does with sliding.
#include "ChooseScreenFixture.h"
#include "core/AccessibilityOptions.h"

TEST_F(ChooseScreenTest, WithReducedMotionTheLevelPanelAppearsAndLeavesWithoutSliding) {
    AccessibilityOptions::SetReducedMotion(true);
    Open("ChooseLevelsScene");
    engine::Time::timeScale = 0;  // the panels move on real time
    ASSERT_TRUE(Click("Chapters/Chapter1/Cards/Card0"));
    Step();
    EXPECT_TRUE(Shown("NewLevelPanel"));
    EXPECT_EQ(Object("NewLevelPanel/Body").transform.localPosition.x, 0);
    ASSERT_TRUE(Click("NewLevelPanel/Body/Close"));
    Step();
    EXPECT_GT(Object("NewLevelPanel/Body").transform.localPosition.x, 1000) << "out at once";
    StepSeconds(1.1);
    EXPECT_FALSE(Shown("NewLevelPanel"));
}
