#pragma once

#include <optional>

#include "platform/sdk/RewardedVideoListener.h"
#include "replay/Replay.h"

namespace replay {

// Writes down a street game while it is played: each frame's length and, in each frame's
// input phase, what is about to reach the game (the queued pointer and key events, a change
// of the application's pause or of the window's size, whether a rewarded video is ready).
// It hears the rewarded videos' endings before the game does; the taps on a video that
// plays are the video's, not the game's, and are left out.
class ReplayRecorder final : public sdk::RewardedVideoListener {
public:
    // `header` holds where and how the game is played, its clocks those of the frame before
    // the street's first; its frames and events are filled in.
    explicit ReplayRecorder(Replay header);
    ~ReplayRecorder() override;

    // The frame's real length as the game will step it: whole ticks, so that a replay steps
    // bit for bit the same (1/60 s stays exactly 1/60 s).
    double FrameSeconds(double seconds);
    // Call at the start of the input phase, before the queued events are dispatched.
    void InputPhase();

    const Replay& replay() const { return replay_; }
    Replay Finish(std::optional<ReplayResult> result) const;

    void onRewardedVideoShown() override;
    void onRewardedVideoShowFailed() override;
    void onRewardedVideoClosed(bool finished) override;

private:
    long long Frame() const;
    void Add(ReplayEvent e);

    Replay replay_;
    bool paused_ = false;
    bool videoPlays_ = false;
    bool videoReady_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace replay
