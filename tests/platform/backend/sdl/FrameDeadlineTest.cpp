// The beat frames are shown on where the game paces them itself: even intervals whatever
// each frame took to draw, no rush of frames after a stall.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/sdl/FrameDeadline.h"

namespace {

constexpr double kPeriod = 0.016;

struct Beat {
    const char* name;
    std::vector<double> ready;  // when each frame's picture was ready
    std::vector<double> shown;  // when each is to be shown
};

void PrintTo(const Beat& beat, std::ostream* out) {
    *out << beat.name;
}

class FrameBeats : public ::testing::TestWithParam<Beat> {};

TEST_P(FrameBeats, ShowEachFrameOnTheBeat) {
    backend::FrameDeadline deadline;
    const Beat& beat = GetParam();
    ASSERT_EQ(beat.ready.size(), beat.shown.size());
    for (std::size_t i = 0; i < beat.ready.size(); ++i) {
        EXPECT_NEAR(deadline.Next(beat.ready[i], kPeriod), beat.shown[i], 1e-9) << "frame " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beats, FrameBeats,
    ::testing::Values(
        // The first frame has no beat yet: it is shown when ready.
        Beat{"FirstAtOnce", {5.0}, {5.0}},
        // Frames that took different times to draw still go out a period apart.
        Beat{"UnevenDrawing", {1.0, 1.003, 1.030, 1.041}, {1.0, 1.016, 1.032, 1.048}},
        // A frame a little late is shown at once; the next one is back on the beat.
        Beat{"LateFrameKeepsTheBeat", {1.0, 1.020, 1.030}, {1.0, 1.020, 1.032}},
        // More than a period behind (a stall, or frames resuming after a still picture):
        // a new beat from there, not a burst of frames to catch up.
        Beat{"StallStartsANewBeat", {1.0, 1.050, 1.051, 1.070}, {1.0, 1.050, 1.066, 1.082}},
        // A clock that went back never makes a frame wait more than a period.
        Beat{"NeverMoreThanAPeriodAhead", {2.0, 1.0}, {2.0, 1.016}}),
    [](const ::testing::TestParamInfo<Beat>& info) { return std::string(info.param.name); });

}  // namespace
