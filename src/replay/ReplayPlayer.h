#pragma once

#include <cstddef>

#include "replay/Replay.h"

namespace replay {

// Plays a recorded game's input back: the recorded frame lengths, and in each frame's input
// phase what reached the game in that frame of the recording. The rewarded videos are the
// ReplayAdService's.
class ReplayPlayer {
public:
    explicit ReplayPlayer(Replay replay);

    // The viewport of the first frame; call once the backend is up.
    void Begin() const;
    // As the street starts: its clocks as they were in the recording.
    void StartStreet() const;
    // Frames of the street played so far.
    long long FramesPlayed() const;
    // Length of the next frame; 0 once every recorded frame is played.
    double FrameSeconds();
    // Call at the start of the input phase: queues this frame's events for dispatch.
    void InputPhase();
    bool Finished() const { return run_ >= replay_.frames.size(); }

    const Replay& replay() const { return replay_; }

private:
    Replay replay_;
    std::size_t run_ = 0;
    long long playedInRun_ = 0;
    std::size_t next_ = 0;  // the next event to hand over
};

}  // namespace replay
