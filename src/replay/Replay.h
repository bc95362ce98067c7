#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Key.h"

namespace replay {

// One thing that reached the game from outside at the start of a frame's input phase.
struct ReplayEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        KeyDown,
        KeyUp,
        Cancel,    // every held pointer let go (the window lost the player's view)
        Pause,     // the application went to the background
        Resume,    // and came back
        Viewport,  // the window's size changed to width x height
        Video,     // a rewarded video ended with `video`
    };
    enum class VideoOutcome { Finished, Closed, Failed };

    long long frame = 1;  // from 1, the first frame of the run
    Kind kind = Kind::PointerDown;
    int pointer = 0;
    float x = 0, y = 0;  // window pixels
    ui::Key key = ui::Key::Space;
    int width = 0, height = 0;
    VideoOutcome video = VideoOutcome::Finished;

    bool operator==(const ReplayEvent&) const = default;
};

// Consecutive frames of the same length, in ticks of 1/3840 s (1/60 s is 64 ticks).
struct FrameRun {
    int ticks = 64;
    long long count = 0;
    bool operator==(const FrameRun&) const = default;
};

// What the game booked at the end: the claim a replay is checked against.
struct ReplayResult {
    bool won = false;
    int points = 0;
    int coins = 0;
    int experience = 0;
    int stars = 0;
    bool operator==(const ReplayResult&) const = default;
};

// A finished game, enough to play it again to the same result: where it was played (game
// version, content), how (seed, the game and the selections that change play) and
// everything the player did, frame by frame. src/replay/FORMAT.md describes its file.
struct Replay {
    static constexpr int kFormatVersion = 1;
    static constexpr int kTicksPerSecond = 3840;

    std::string gameVersion;
    std::string contentHash;  // 16 hex digits (ContentHash)
    std::uint32_t seed = 0;
    bool recordGame = false;  // a record game; otherwise a level game
    int chapter = 0;
    int level = 0;
    int character = 0;  // the selected character type
    bool tapToToggle = false;
    bool reducedMotion = false;
    int width = 0, height = 0;  // the viewport on the first frame
    std::vector<FrameRun> frames;
    std::vector<ReplayEvent> events;  // by frame, in the order they arrived
    std::optional<ReplayResult> result;

    long long FrameCount() const;
    bool operator==(const Replay&) const = default;
};

}  // namespace replay
