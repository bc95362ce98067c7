#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/World.h"
#include "platform/ui/Key.h"

namespace replay {

// One thing that reached the game from outside at the start of a frame's input phase.
struct ReplayEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        KeyDown,
        KeyUp,
        Cancel,      // every held pointer let go (the window lost the player's view)
        Pause,       // the application went to the background
        Resume,      // and came back
        Viewport,    // the window's size changed to width x height
        Video,       // a rewarded video ended with `video`
        VideoReady,  // whether a rewarded video is ready to show changed to `ready`
    };
    enum class VideoOutcome { Finished, Closed, Failed };

    long long frame = 1;  // from 1, the street's first frame
    Kind kind = Kind::PointerDown;
    int pointer = 0;
    float x = 0, y = 0;  // window pixels
    ui::Key key = ui::Key::Space;
    int width = 0, height = 0;
    VideoOutcome video = VideoOutcome::Finished;
    bool ready = false;

    bool operator==(const ReplayEvent&) const = default;
};

// Consecutive frames of the same length, in ticks of 1/3840 s (1/60 s is 64 ticks).
struct FrameRun {
    int ticks = 64;
    long long count = 0;
    bool operator==(const FrameRun&) const = default;
};

// What the game booked: the claim a replay is checked against. Won, points and stars are the
// last booking's; coins and experience are the whole street's (a continued game books twice).
struct ReplayResult {
    bool won = false;
    int points = 0;
    int coins = 0;
    int experience = 0;
    int stars = 0;
    bool operator==(const ReplayResult&) const = default;
};

// A finished street game, enough to play it again to the same result: where it was played
// (game version, content), how (the street's seed and clocks, the game and the selections
// that change play) and everything the player did, frame by frame from the street's start.
// src/replay/FORMAT.md describes its file.
struct Replay {
    static constexpr int kFormatVersion = 2;
    static constexpr int kTicksPerSecond = 3840;

    std::string gameVersion;
    std::string contentHash;  // 16 hex digits (ContentHash)
    std::uint32_t seed = 0;   // the street's: the random source is seeded with it as it starts
    bool recordGame = false;  // a record game; otherwise a level game
    int chapter = 0;
    int level = 0;
    int character = 0;  // the selected character type
    bool tapToToggle = false;
    bool reducedMotion = false;
    int width = 0, height = 0;     // the viewport on the first frame
    engine::World::Clocks clocks;  // as the street started (the frame before its first)
    // The rate-the-game panel's counts, which decide whether it comes up over a result.
    bool rateNever = false;
    int rateLevelWins = 0;
    int rateRecordScores = 0;
    bool videoReady = false;  // whether a rewarded video was ready as the street started
    std::vector<FrameRun> frames;
    std::vector<ReplayEvent> events;  // by frame, in the order they arrived
    std::optional<ReplayResult> result;

    long long FrameCount() const;
    bool operator==(const Replay&) const = default;
};

}  // namespace replay
