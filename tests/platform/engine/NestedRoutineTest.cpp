// Deeply nested routines must not grow the machine stack: under AddressSanitizer a
// resume by recursion overflows long before a million frames.
#include "platform/engine/GameObject.h"
#include "platform/engine/RoutineScheduler.h"
#include "support/FreshLaunch.h"

namespace {

using engine::Routine;

class Holder : public engine::Component {};

Routine Nest(int depth, long long& finished) {
    if (depth == 0) {
        co_await engine::NextFrame();
    } else {
        co_await Nest(depth - 1, finished);
    }
    ++finished;
}

class NestedRoutines : public testsupport::FreshLaunch {};

TEST_F(NestedRoutines, AMillionNestedRoutinesFinishInOneFrame) {
    constexpr int kDepth = 1'000'000;
    auto& holder = engine::GameObject::Create("deep").AddComponent<Holder>();
    long long finished = 0;
    holder.StartRoutine(Nest(kDepth - 1, finished));
    EXPECT_EQ(finished, 0);
    StepFrames(1);
    EXPECT_EQ(finished, kDepth);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

// LeakSanitizer reports any of the million frames that is not freed.
TEST_F(NestedRoutines, AMillionNestedFramesAreFreedOnDeactivation) {
    constexpr int kDepth = 1'000'000;
    auto& object = engine::GameObject::Create("deep");
    auto& holder = object.AddComponent<Holder>();
    long long finished = 0;
    holder.StartRoutine(Nest(kDepth - 1, finished));
    object.SetActive(false);
    StepFrames(2);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

}  // namespace
