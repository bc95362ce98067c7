/*
 * Checks how a cloud drifts across the sky, by opening a scene with one cloud, stepping frames of
 * 0.1 seconds and reading the cloud's local x and its direction flag. The distances follow from 40
 * units a second, so one such frame moves the cloud 4 units. A turn is decided after the frame's
 * move, so the cloud overshoots a turning point before it comes back.
 */
#include "street/CloudScript.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "support/FreshStreetGame.h"

namespace {

class CloudScriptTest : public testsupport::FreshStreetGame {
protected:
    // A cloud at `x`, under a parent of `scale` when it is not 1; it has drifted one frame.
    static CloudScript& Cloud(float x, float scale = 1) {
        engine::SceneManager::ClearRegistry();
        engine::SceneManager::Register("Sky", 0, [x, scale](engine::Scene&) {
            engine::GameObject* parent = nullptr;
            if (scale != 1) {
                parent = &engine::GameObject::Create("Sky");
                parent->transform.localScale = {scale, scale, 1};
            }
            auto& cloud = engine::GameObject::Create("Cloud", parent);
            cloud.transform.localPosition = {x, 3, 0};
            cloud.AddComponent<CloudScript>();
        });
        engine::SceneManager::Open("Sky");
        return *engine::SceneManager::GetActiveScene()
                    .FindObject("Cloud")
                    ->GetComponent<CloudScript>();
    }
    static float X(const CloudScript& cloud) { return cloud.transform().localPosition.x; }
};

TEST_F(CloudScriptTest, DriftsRightAtFortyUnitsASecond) {
    CloudScript& cloud = Cloud(0);
    StepFrames(10, 0.1);
    EXPECT_NEAR(X(cloud), 40, 1e-3);
    EXPECT_FALSE(cloud.movingLeft());
}

TEST_F(CloudScriptTest, PastTheRightTurnItTurnsLeftOnItsFirstFrame) {
    CloudScript& cloud = Cloud(2500);
    StepFrames(1, 0.1);
    EXPECT_TRUE(cloud.movingLeft());
    StepFrames(1, 0.1);
    // The first frame still moves right, from 2500 to 2504, and only then turns; the second brings
    // the cloud back to 2500.
    EXPECT_NEAR(X(cloud), 2500 + 4 - 4, 1e-3);
}

TEST_F(CloudScriptTest, MovingLeftItTurnsRightAtMinusOneThousand) {
    CloudScript& cloud = Cloud(1999);
    StepFrames(1, 0.1);  // reaches 2003 and turns
    ASSERT_TRUE(cloud.movingLeft());
    StepFrames(750, 0.1);  // 3000 units later: at -997
    EXPECT_TRUE(cloud.movingLeft());
    // From -997 this frame reaches -1001, the first position past -1000.
    StepFrames(1, 0.1);
    EXPECT_FALSE(cloud.movingLeft());
}

TEST_F(CloudScriptTest, UnderAScaledSkyItMovesInTheSkysUnits) {
    CloudScript& cloud = Cloud(0, 0.01f);
    StepFrames(10, 0.1);
    EXPECT_NEAR(X(cloud), 40, 1e-3);
    // World x is the local 40 times the parent's 0.01, so 0.4.
    EXPECT_NEAR(cloud.transform().position().x, 0.4f, 1e-4);
}

}  // namespace
