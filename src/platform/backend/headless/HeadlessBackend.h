#pragma once

#include <chrono>

#include "platform/backend/headless/Backend.h"

namespace backend {

// No window and no devices. Every frame lasts exactly 1/60 s; with `paced` the loop also
// waits for real time to catch up, so that a run looks like the game at its own speed.
class HeadlessBackend final : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit HeadlessBackend(bool paced = false);

    bool PumpEvents() override { return true; }
    double NextFrameSeconds() override;

private:
    bool paced_;
    std::chrono::steady_clock::time_point nextFrame_;
};

}  // namespace backend
