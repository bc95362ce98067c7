/*
 * Checks how long the pacer makes a frame last and whether it waits for input. The period follows
 * from the display rate, from the run of unchanged pictures reported to PictureBuilt, and from
 * whether the window is hidden.
 */
#include "platform/backend/headless/FramePacer.h"

#include <gtest/gtest.h>

using backend::FramePacer;

TEST(FramePacerTest, MovingPicturesFollowTheDisplayRateOrSixty) {
    struct Case {
        double hertz, period;
    };
    // A rate of zero or below is no usable rate and falls back to 60.
    for (const Case c :
         {Case{144, 1.0 / 144}, Case{60, 1.0 / 60}, Case{0, 1.0 / 60}, Case{-1, 1.0 / 60}}) {
        FramePacer pacer;
        pacer.SetDisplayRate(c.hertz);
        pacer.PictureBuilt(true);
        EXPECT_DOUBLE_EQ(pacer.Period(), c.period) << c.hertz;
        EXPECT_FALSE(pacer.WaitsForInput());
    }
}

TEST(FramePacerTest, AStillPictureSlowsTheFramesUntilItChanges) {
    FramePacer pacer;
    // Starting at 1 reports one unchanged picture fewer than kStillFrames, so the next one tips
    // the pacer over.
    for (int i = 1; i < FramePacer::kStillFrames; ++i) pacer.PictureBuilt(false);
    EXPECT_FALSE(pacer.still()) << "one unchanged frame is no pause";
    pacer.PictureBuilt(false);
    EXPECT_TRUE(pacer.still());
    EXPECT_DOUBLE_EQ(pacer.Period(), FramePacer::kStillSeconds);
    EXPECT_TRUE(pacer.WaitsForInput());
    pacer.PictureBuilt(true);
    EXPECT_FALSE(pacer.still());
    EXPECT_DOUBLE_EQ(pacer.Period(), 1.0 / 60);
}

TEST(FramePacerTest, AHiddenWindowStepsRarelyWhateverThePicture) {
    FramePacer pacer;
    pacer.PictureBuilt(true);
    pacer.SetHidden(true);
    EXPECT_DOUBLE_EQ(pacer.Period(), FramePacer::kHiddenSeconds);
    EXPECT_TRUE(pacer.WaitsForInput());
    // Showing the window again brings back the full rate without a new picture, since the last one
    // reported had changed.
    pacer.SetHidden(false);
    EXPECT_DOUBLE_EQ(pacer.Period(), 1.0 / 60);
}
