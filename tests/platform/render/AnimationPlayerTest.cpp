// The skeleton's animation player: play once or loop, fade from one animation into
// another, and tell when an animation has completed.
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/render/AnimationPlayer.h"

namespace {

using render::AnimationPlayer;

// Builds a two-bone skeleton in which each animation holds the arm at one fixed angle: 0 degrees
// for "idle", 90 for "react" and -90 for "win". With no movement inside an animation, the arm's
// angle depends only on the blend weights. A count of 0 makes "idle" loop, while the other two
// play once.
std::shared_ptr<render::SkeletonData> Walker() {
    auto data = std::make_shared<render::SkeletonData>();
    data->name = "walker";
    data->bones = {{"root", -1, {}, 0, {1, 1}}, {"arm", 0, {1, 0}, 0, {1, 1}}};
    data->defaultFadeInTime = 0.2f;
    auto animation = [](const char* name, float duration, int playTimes, float turn) {
        render::AnimationData a;
        a.name = name;
        a.duration = duration;
        a.playTimes = playTimes;
        render::BoneTimeline tl;
        tl.bone = 1;
        // Both keys hold the same turn, so the angle does not depend on how far the animation has
        // advanced.
        tl.rotate.keys = {{0, {turn, 0}}, {duration, {turn, 0}}};
        a.timelines.push_back(tl);
        return a;
    };
    data->animations = {animation("idle", 1.0f, 0, 0), animation("react", 0.5f, 1, 90),
                        animation("win", 1.2f, 1, -90)};
    return data;
}

// Reads the angle back from the arm's matrix, in degrees. Index 1 is the arm because Walker lists
// it second, and its root is unrotated, so the placement shows the arm's own turn.
float ArmAngle(const AnimationPlayer& p) {
    const auto bones = p.BonePlacements();
    return std::atan2(bones[1].b, bones[1].a) * 180.0f / 3.14159265f;
}

TEST(AnimationPlayer, PlayingOnceCompletesAfterItsDurationAndLoopsNever) {
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    auto react = p.Play("react", 1);
    ASSERT_TRUE(react);
    // Just short of the 0.5 s duration; the next step brings the total to 0.51 s and completes the
    // single round.
    p.Advance(0.49f);
    EXPECT_FALSE(p.isCompleted());
    p.Advance(0.02f);
    EXPECT_TRUE(p.isCompleted());
    EXPECT_TRUE(react->isCompleted());
    EXPECT_EQ(react->currentPlayTimes(), 1);

    auto idle = p.Play("idle");  // its own count: loops
    p.Advance(100);
    EXPECT_FALSE(p.isCompleted());
    EXPECT_EQ(idle->currentPlayTimes(), 100);
    EXPECT_EQ(p.stateCount(), 1u) << "Play drops every other animation";
}

TEST(AnimationPlayer, PlayTimesCountEveryRound) {
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    auto state = p.Play("react", 3);
    // 1.2 s is 2.4 rounds of 0.5 s, so two are finished. Another 0.31 s makes 1.51 s, just past
    // the end of the third.
    p.Advance(1.2f);
    EXPECT_FALSE(state->isCompleted());
    EXPECT_EQ(state->currentPlayTimes(), 2);
    p.Advance(0.31f);
    EXPECT_TRUE(state->isCompleted());
}

TEST(AnimationPlayer, FadeInBlendsTheOldIntoTheNewOverTheFadeTime) {
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    // The count of 0 overrides the animation's own count of 1, so "react" is still looping when
    // the fade begins.
    p.Play("react", 0);  // arm at 90 degrees
    p.Advance(0.1f);
    EXPECT_NEAR(ArmAngle(p), 90, 0.01f);

    auto win = p.FadeIn("win", 0.4f);  // arm to -90 degrees
    EXPECT_EQ(p.stateCount(), 2u);
    // Half of the 0.4 s fade: both weights are 0.5, and 0.5 * 90 + 0.5 * -90 gives 0 degrees.
    p.Advance(0.2f);
    EXPECT_NEAR(win->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(p.GetState("react")->weight(), 0.5f, 1e-4f);
    EXPECT_NEAR(ArmAngle(p), 0, 0.01f);
    p.Advance(0.2f);
    EXPECT_NEAR(ArmAngle(p), -90, 0.01f);
    EXPECT_EQ(p.stateCount(), 1u) << "the faded animation is dropped";
    EXPECT_EQ(p.lastAnimationName(), "win");
}

TEST(AnimationPlayer, FadeInWithDefaultsUsesTheSkeletonFadeAndTheAnimationCount) {
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    auto idle = p.FadeIn("idle");
    EXPECT_FLOAT_EQ(idle->fadeInTime(), 0.2f);
    EXPECT_EQ(idle->playTimes(), 0);
    auto react = p.FadeIn("react");
    EXPECT_EQ(react->playTimes(), 1);
}

TEST(AnimationPlayer, AnotherLayerIsNotFadedOut) {
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    auto idle = p.FadeIn("idle", 0);
    // Fading in replaces animations on the same layer only. After 1 s the 0.2 s fade is long over,
    // yet "idle" on layer 0 still plays, and "react" still counts as a state although its single
    // round has ended.
    p.FadeIn("react", 0.2f, 1, /*layer=*/1);
    p.Advance(1);
    EXPECT_TRUE(idle->isPlaying());
    EXPECT_EQ(p.stateCount(), 2u);
}

TEST(AnimationPlayer, ACompletedAnimationStaysQueryableAfterItIsReplaced) {
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    auto react = p.Play("react", 1);
    p.Advance(0.6f);
    p.Play("idle");
    EXPECT_TRUE(react->isCompleted());
    // The player no longer finds the replaced state by name, but the handle kept from Play still
    // reports its completion.
    EXPECT_FALSE(p.GetState("react"));
}

TEST(AnimationPlayer, AnUnknownAnimationIsLoggedAndChangesNothing) {
    engine::Log::SetEcho(false);
    // Emptied first, so that the search below can only find a line logged by this test.
    engine::Log::ClearCapture();
    AnimationPlayer p;
    p.SetSkeleton(Walker());
    p.Play("idle");
    EXPECT_FALSE(p.Play("dance"));
    EXPECT_FALSE(p.FadeIn("dance"));
    EXPECT_TRUE(engine::Log::Contains("Skeleton \"walker\" has no animation \"dance\"",
                                      engine::LogLevel::Error));
    EXPECT_EQ(p.lastAnimationName(), "idle");
    EXPECT_FALSE(AnimationPlayer().Play("idle")) << "no skeleton, no animation";
}

}  // namespace
