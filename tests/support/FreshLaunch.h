#pragma once

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace testsupport {

// Every test starts as a fresh launch of the game: empty world, clocks at 0, empty log.
class FreshLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Reset();
        engine::Log::ClearCapture();
        engine::Log::SetEcho(false);
    }
    void TearDown() override { engine::World::Reset(); }

    static void StepFrames(int frames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) engine::World::Step(seconds);
    }
};

}  // namespace testsupport
