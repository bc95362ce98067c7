#pragma once

#include <cstddef>
#include <functional>

#include "replay/Replay.h"

namespace replay {

// Plays a recorded game's input back: the recorded frame lengths, and in each frame's input
// phase what reached the game in that frame of the recording.
class ReplayPlayer {
public:
    using VideoDelivery = std::function<void(ReplayEvent::VideoOutcome)>;

    ReplayPlayer(Replay replay, VideoDelivery video);

    // The viewport of the first frame; call once the backend is up.
    void Begin() const;
    // Length of the next frame; 0 once every recorded frame is played.
    double FrameSeconds();
    // Call at the start of the input phase: queues this frame's events for dispatch.
    void InputPhase();
    bool Finished() const { return run_ >= replay_.frames.size(); }

    const Replay& replay() const { return replay_; }

private:
    Replay replay_;
    VideoDelivery video_;
    std::size_t run_ = 0;
    long long playedInRun_ = 0;
    std::size_t next_ = 0;  // the next event to hand over
};

}  // namespace replay
