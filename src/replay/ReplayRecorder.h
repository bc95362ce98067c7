#pragma once

#include <optional>

#include "replay/Replay.h"

namespace replay {

// Writes down a game while it is played: each frame's length and, in each frame's input
// phase, what is about to reach the game (the queued pointer and key events, a change of
// the application's pause or of the window's size).
class ReplayRecorder {
public:
    // `header` holds where and how the game is played; its frames and events are filled in.
    explicit ReplayRecorder(Replay header);

    // The frame's real length as the game will step it: whole ticks, so that a replay steps
    // bit for bit the same (1/60 s stays exactly 1/60 s).
    double FrameSeconds(double seconds);
    // Call at the start of the input phase, before the queued events are dispatched.
    void InputPhase();

    const Replay& replay() const { return replay_; }
    Replay Finish(std::optional<ReplayResult> result);

private:
    Replay replay_;
    bool paused_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace replay
