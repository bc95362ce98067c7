/*
 * Checks an action that waits on a game object: Execute puts a DelayRun component on the target,
 * which counts real time, runs the action once and removes itself. Each test moves time by hand
 * with StepFrames and counts the runs in a local that the action captures by reference.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/DelayRun.h"
#include "support/FreshGame.h"

namespace {

class DelayRunTest : public testsupport::FreshGame {};

TEST_F(DelayRunTest, RunsOnRealTimeAlsoWhileThePauseHoldsTheGame) {
    auto& target = engine::GameObject::Create("Target");
    int runs = 0;
    engine::Time::timeScale = 0;
    DelayRun::Execute([&] { ++runs; }, 0.5f, &target);
    StepFrames(24, 0.02);  // 0.48 s
    EXPECT_EQ(runs, 0);
    // Now 26 frames, or 0.52 s, which is past the delay of 0.5 s.
    StepFrames(2, 0.02);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(target.GetComponent<DelayRun>(), nullptr) << "it removes itself";
    EXPECT_TRUE(target.activeSelf());
}

TEST_F(DelayRunTest, ANullActionWaitsAndRemovesItself) {
    auto& target = engine::GameObject::Create("Target");
    DelayRun::Execute(nullptr, 0.1f, &target);
    ASSERT_NE(target.GetComponent<DelayRun>(), nullptr);
    StepFrames(10, 0.02);
    EXPECT_EQ(target.GetComponent<DelayRun>(), nullptr);
}

TEST_F(DelayRunTest, ATargetThatGoesFirstNeverRunsTheAction) {
    const struct {
        const char* name;
        bool destroy;
    } cases[] = {{"destroyed", true}, {"deactivated", false}};
    for (const auto& c : cases) {
        auto& target = engine::GameObject::Create("Target");
        int runs = 0;
        DelayRun::Execute([&] { ++runs; }, 0.2f, &target);
        StepFrames(2, 0.02);
        if (c.destroy)
            engine::GameObject::Destroy(&target);
        else
            target.SetActive(false);
        StepFrames(30, 0.02);
        // Waking the target must not resume the wait, though the 0.6 s that follow are three times
        // the delay.
        if (!c.destroy) target.SetActive(true);
        StepFrames(30, 0.02);
        EXPECT_EQ(runs, 0) << c.name;
    }
}

}  // namespace
