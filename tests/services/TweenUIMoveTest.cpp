/*
 * Checks the paths that slide an interface element. Show and Hide each start a named path,
 * StepFrames moves time on, and At reads where the element has got to.
 */
#include <gtest/gtest.h>

#include "core/ArgumentOutOfRange.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "services/TweenUIMove.h"
#include "support/FreshGame.h"

namespace {

class TweenUIMoveTest : public testsupport::FreshGame {
protected:
    // The start at (7, 7) lies on none of the paths, so an element that has not moved is easy to
    // tell. Each call replaces panel, and At follows the newest element.
    TweenUIMove& Mover(std::vector<TweenUIMove::Way> ways) {
        auto& element = engine::GameObject::Create("Panel");
        element.transform.localPosition = {7, 7, 0};
        panel = &element;
        auto& mover = engine::GameObject::Create("Mover").AddComponent<TweenUIMove>();
        mover.Ways = std::move(ways);
        mover.SetElement(&element);
        return mover;
    }
    engine::Vec3 At() const { return panel->transform.localPosition; }
    engine::GameObject* panel = nullptr;
};

TEST_F(TweenUIMoveTest, APathWaitsThenSlidesSegmentBySegmentAndEndsOnItsLastPoint) {
    // The times count from the start of the path, so the first segment runs from 0.5 s to 1.0 s.
    auto& mover = Mover({{"show", {{0.5f, {0, 0}}, {1.0f, {100, 0}}, {1.5f, {100, 200}}}}});
    engine::Time::timeScale = 0;  // the paths run on real time, also in the pause
    mover.Show();
    StepFrames(4, 0.1);  // 0.4 s
    EXPECT_EQ(At(), engine::Vec3(7, 7, 0)) << "nothing moves during the start delay";
    StepFrames(3, 0.1);  // 0.7 s: 0.2 s into the first segment
    // 0.2 s of a 0.5 s segment is 40 of 100 units; the tolerance of 20 is one frame's movement.
    EXPECT_NEAR(At().x, 40, 20.0f);
    EXPECT_EQ(At().y, 0);
    StepFrames(5, 0.1);  // 1.2 s: into the second segment
    EXPECT_EQ(At().x, 100);
    EXPECT_GT(At().y, 0);
    EXPECT_LT(At().y, 200);
    StepFrames(10, 0.1);
    EXPECT_EQ(At(), engine::Vec3(100, 200, 0));
}

TEST_F(TweenUIMoveTest, ASinglePointOnlyWaitsAndAZeroLengthSegmentJumps) {
    // The lone point's place (50, 50) is never taken.
    auto& mover = Mover({{"show", {{0.2f, {50, 50}}}}, {"hide", {{0, {0, 0}}, {0, {9, 9}}}}});
    mover.Show();
    StepFrames(10, 0.1);
    EXPECT_EQ(At(), engine::Vec3(7, 7, 0));
    mover.Hide();
    StepFrames(2, 0.1);
    EXPECT_EQ(At(), engine::Vec3(9, 9, 0));
}

TEST_F(TweenUIMoveTest, MissingPathsOrPointsRaiseAndMoveNothing) {
    auto& none = Mover({});
    EXPECT_THROW(none.Show(), ArgumentOutOfRange);
    auto& onlyShow = Mover({{"show", {{0, {1, 1}}, {0.1f, {2, 2}}}}});
    EXPECT_THROW(onlyShow.Hide(), ArgumentOutOfRange);
    auto& empty = Mover({{"show", {}}, {"hide", {}}});
    EXPECT_THROW(empty.Show(), ArgumentOutOfRange);
    StepFrames(5, 0.1);
    EXPECT_EQ(At(), engine::Vec3(7, 7, 0));
}

}  // namespace
