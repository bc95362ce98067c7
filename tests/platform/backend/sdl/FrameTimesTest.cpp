// The stutter figures of GS_FRAME_STATS: the 99th percentile of the times between frames and
// the frames that came late.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backend/sdl/FrameTimes.h"

namespace {

struct Stretch {
    const char* name;
    std::vector<double> seconds;
    double p99;
    int over33ms;
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << stretch.name;
}

class FrameTimeStretches : public ::testing::TestWithParam<Stretch> {};

TEST_P(FrameTimeStretches, GiveTheSlowestPercentAndTheLateFrames) {
    backend::FrameTimes times;
    for (double s : GetParam().seconds) times.Add(s);
    EXPECT_DOUBLE_EQ(times.P99Seconds(), GetParam().p99);
    EXPECT_EQ(times.Over(0.033), GetParam().over33ms);
    times.Clear();
    EXPECT_EQ(times.P99Seconds(), 0);
}

std::vector<double> Steady(int frames, double seconds, std::vector<double> then = {}) {
    std::vector<double> all(static_cast<std::size_t>(frames), seconds);
    all.insert(all.end(), then.begin(), then.end());
    return all;
}

INSTANTIATE_TEST_SUITE_P(
    Stretches, FrameTimeStretches,
    ::testing::Values(Stretch{"None", {}, 0, 0}, Stretch{"One", {0.02}, 0.02, 0},
                      // One slow frame in a hundred is the 1 % the percentile leaves out.
                      Stretch{"OneHitchInAHundred", Steady(99, 0.0166, {0.05}), 0.0166, 1},
                      // Two in a hundred: the percentile shows the stutter.
                      Stretch{"TwoHitchesInAHundred", Steady(98, 0.0166, {0.05, 0.04}), 0.04, 2},
                      Stretch{"AllSlow", Steady(10, 0.034), 0.034, 10}),
    [](const ::testing::TestParamInfo<Stretch>& info) { return std::string(info.param.name); });

}  // namespace
