// The device's calendar clock: tests set it and move it, a fresh launch gives it back.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/DeviceClock.h"
#include "platform/engine/World.h"

namespace {

using engine::DeviceClock;
using namespace std::chrono_literals;

TEST(DeviceClockTest, ASetClockStandsStillUntilMovedAndAFreshLaunchGivesItBack) {
    engine::World::Reset();
    const auto noon = DeviceClock::At(2024, 2, 29, 12, 0, 0);
    DeviceClock::Set(noon);
    EXPECT_TRUE(DeviceClock::IsSet());
    EXPECT_EQ(DeviceClock::Now(), noon);
    EXPECT_EQ(DeviceClock::Now(), noon);
    DeviceClock::Advance(-13h);
    EXPECT_EQ(DeviceClock::Now(), DeviceClock::At(2024, 2, 28, 23, 0, 0));

    engine::World::Reset();
    EXPECT_FALSE(DeviceClock::IsSet());
    // The system's clock: somewhere after this file was written.
    EXPECT_GT(DeviceClock::Now(), DeviceClock::At(2024, 1, 1));
}

TEST(DeviceClockTest, CalendarTimesCountWallClockSecondsAcrossMonthsAndYears) {
    EXPECT_EQ(DeviceClock::At(2021, 1, 1) - DeviceClock::At(2020, 12, 31, 23, 59, 59), 1s);
    EXPECT_EQ(DeviceClock::At(2020, 3, 1) - DeviceClock::At(2020, 2, 28), 48h);  // leap year
}

}  // namespace
