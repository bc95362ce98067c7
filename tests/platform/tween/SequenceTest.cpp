// Tween sequences: local-position moves and waits on real time, so panels slide while
// the game is paused; killed sequences stop where they are.
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Sequence.h"
#include "support/FreshLaunch.h"

namespace {

using engine::Vec3;

constexpr double kFrame = 0.01;  // a frame of 10 ms of real time

class Sequences : public testsupport::FreshLaunch {
protected:
    void SetUp() override {
        FreshLaunch::SetUp();
        panelObject = &engine::GameObject::Create("Win Panel Body");
    }
    // Set anew for each test by SetUp. It is not cleared when a test destroys the object, so
    // panel() must not be used after that.
    engine::GameObject* panelObject = nullptr;
    engine::GameObject& panel() { return *panelObject; }
};

// Frames are counted from the start, not from the previous sample, so a list of samples has to be
// in ascending order.
struct Sample {
    int frame;  // frames after the one in which the sequence started
    float x;
};

// The result panels' slide: to (-200, 0, 0) in 0.45 s, hold 0.05 s, to (0, 0, 0) in 0.26 s.
TEST_F(Sequences, SlideOnRealTimeWhileTheGameIsPaused) {
    panel().transform.localPosition = {1000, 0, 0};
    engine::Time::timeScale = 0;
    auto slide = tween::Sequence::Create(panel())
                     .AppendMove({-200, 0, 0}, 0.45f)
                     .AppendInterval(0.05f)
                     .AppendMove({0, 0, 0}, 0.26f);
    EXPECT_FLOAT_EQ(slide.Duration(), 0.76f);
    slide.Play();
    // The moves are linear. Frame 15 is a third of the first 0.45 s: 1000 - 1200 / 3 = 600. Frames
    // 45 to 50 are the hold at -200. Frame 63 is 0.13 s into the 0.26 s return, half way, so -100.
    // Frame 76 is the end, and frame 90 shows that the panel stays there.
    const Sample samples[] = {{0, 1000},  {15, 600},  {45, -200}, {48, -200},
                              {50, -200}, {63, -100}, {76, 0},    {90, 0}};
    int frame = 0;
    for (const Sample& s : samples) {
        // Steps just the difference to the previous sample. For the first sample that is no frame
        // at all, which checks that Play by itself leaves the panel where it is.
        StepFrames(s.frame - frame, kFrame);
        frame = s.frame;
        EXPECT_NEAR(panel().transform.localPosition.x, s.x, 0.05f) << "at frame " << s.frame;
    }
    // A sequence that has run out is complete and no longer active. The two are separate: the
    // killed and looping sequences below end without running to a last step.
    EXPECT_TRUE(slide.isComplete());
    EXPECT_FALSE(slide.isActive());
}

TEST_F(Sequences, GameTimeSequencesWaitForThePauseToEnd) {
    engine::Time::timeScale = 0;
    // Real time is what a sequence uses unless told otherwise, as the slide above shows, so game
    // time has to be asked for with SetUpdate.
    auto move = tween::Sequence::Create(panel())
                    .AppendMove({100, 0, 0}, 1)
                    .SetUpdate(tween::UpdateMode::Scaled);
    move.Play();
    StepFrames(50, kFrame);
    EXPECT_EQ(panel().transform.localPosition.x, 0);
    engine::Time::timeScale = 1;
    // The 50 paused frames counted for nothing. These 50 frames are 0.5 s of a 1 s move to 100,
    // hence 50.
    StepFrames(50, kFrame);
    EXPECT_NEAR(panel().transform.localPosition.x, 50, 0.05f);
}

TEST_F(Sequences, AMoveStartsFromWhereTheObjectIsWhenItBegins) {
    auto seq = tween::Sequence::Create(panel()).AppendInterval(0.1f).AppendMove({0, 100, 0}, 0.1f);
    seq.Play();
    StepFrames(5, kFrame);
    panel().transform.localPosition = {50, 0, 0};  // moved by someone else during the wait
    // Fifteen frames in all are 0.15 s: the wait of 0.1 s and half of the move. Half way from (50,
    // 0) to (0, 100) is (25, 50). Had the start been taken at Create or Play, x would be 0 here.
    StepFrames(10, kFrame);
    EXPECT_NEAR(panel().transform.localPosition.x, 25, 0.05f);
    EXPECT_NEAR(panel().transform.localPosition.y, 50, 0.05f);
}

// The counter is shared by both sequences. The first is killed without completing and must leave
// it at 0, so the final 1 can come from the second alone.
TEST_F(Sequences, KilledTheyStopWhereTheyAreAndCompletedTheyCallBackOnce) {
    int completions = 0;
    auto seq = tween::Sequence::Create(panel()).AppendMove({100, 0, 0}, 1).OnComplete([&] {
        ++completions;
    });
    seq.Play();
    StepFrames(30, kFrame);
    seq.Kill();
    StepFrames(30, kFrame);
    // The first 30 frames are 0.3 s of a 1 s move to 100, so x is 30. The next 30 frames must not
    // add to that.
    EXPECT_NEAR(panel().transform.localPosition.x, 30, 0.05f);
    EXPECT_EQ(completions, 0);
    seq.Play();  // a killed sequence does not come back
    StepFrames(10, kFrame);
    EXPECT_NEAR(panel().transform.localPosition.x, 30, 0.05f);

    auto jump = tween::Sequence::Create(panel()).AppendMove({-5, 0, 0}, 1).OnComplete([&] {
        ++completions;
    });
    jump.Play();
    // Killing with complete set puts the object at the end position at once, before any frame has
    // run. The frames that follow check that the callback is not called a second time.
    jump.Kill(/*complete=*/true);
    EXPECT_EQ(panel().transform.localPosition.x, -5);
    StepFrames(5, kFrame);
    EXPECT_EQ(completions, 1);
}

TEST_F(Sequences, SeveralSequencesOnOneObjectRunTogetherAndTheLaterDecides) {
    auto show = tween::Sequence::Create(panel()).AppendMove({100, 0, 0}, 1);
    auto hide = tween::Sequence::Create(panel()).AppendMove({-100, 0, 0}, 0.2f);
    show.Play();
    StepFrames(10, kFrame);
    hide.Play();
    // The shorter sequence needs 20 of these 30 frames and finishes. The longer one has then run
    // 40 of its 100 frames, so it has to be active still: a second sequence on the same object
    // does not kill the first.
    StepFrames(30, kFrame);
    EXPECT_TRUE(hide.isComplete());
    EXPECT_TRUE(show.isActive());
}

TEST_F(Sequences, LoopsRepeatTheWholeSequenceAndEndWithTheirObject) {
    auto seq = tween::Sequence::Create(panel())
                   .AppendMove({10, 0, 0}, 0.1f)
                   .AppendMove({0, 0, 0}, 0.1f)
                   .SetLoops(-1);
    seq.Play();
    // One round takes 0.2 s, so 0.25 s is 0.05 s into the second round: half way through the move
    // from 0 to 10, which gives 5.
    StepFrames(25, kFrame);  // into the second round
    EXPECT_NEAR(panel().transform.localPosition.x, 5, 0.05f);
    engine::GameObject::Destroy(panelObject);
    // The handle in seq outlives the panel and can still be asked for its state. From here on
    // panelObject points to a destroyed object.
    StepFrames(2, kFrame);
    EXPECT_FALSE(seq.isActive());
}

}  // namespace
