#pragma once

#include <chrono>
#include <vector>

#include "platform/backend/headless/Backend.h"
#include "platform/backend/headless/FramePacer.h"
#include "platform/backend/headless/WindowState.h"
#include "platform/render/DrawList.h"

namespace backend {

// No window and no devices. Every frame lasts exactly 1/60 s; with `paced` the loop also
// waits for real time to catch up, so that a run looks like the game at its own speed.
// With `pictures` it builds every frame's draw list as a window would and paces and skips
// frames by the same rules (tests of interruptions and idle drawing); window events are
// injected in place of a platform's.
class HeadlessBackend final : public Backend {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    struct Options {
        bool paced = false;
        bool pictures = false;
    };

    explicit HeadlessBackend(bool paced = false) : HeadlessBackend(Options{paced, false}) {}
    explicit HeadlessBackend(Options options);

    bool PumpEvents() override;
    double NextFrameSeconds() override;
    void Draw() override;
    void Present() override;

    // Arrives with the next PumpEvents, as the platform's events would.
    void Inject(WindowEvent event) { injected_.push_back(event); }

    const FramePacer& pacer() const { return pacer_; }
    bool paused() const { return window_.paused(); }
    // Frames whose picture was built, and those of them that would have been shown.
    long long builtFrames() const { return builtFrames_; }
    long long shownFrames() const { return shownFrames_; }

private:
    Options options_;
    std::chrono::steady_clock::time_point nextFrame_;
    std::vector<WindowEvent> injected_;
    WindowState window_;
    FramePacer pacer_;
    render::DrawList building_, shown_;
    bool changed_ = false;
    long long builtFrames_ = 0;
    long long shownFrames_ = 0;
};

}  // namespace backend
