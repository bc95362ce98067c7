#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A street game as it stood when it booked a result, written down so that the score service
// can play it again: its replay (src/replay/FORMAT.md) and what it booked.
struct FinishedGameReplay {
    std::string replay;        // the replay file's text, its claim included
    std::uint32_t street = 0;  // the street's seed: a game and its continue keep one street
    int bookings = 0;          // results booked in this street so far (2 after a continue)
    bool recordGame = false;
    int chapter = 0;
    int level = 0;
    bool won = false;  // the last booking's
    int points = 0;    // the last booking's
    int stars = 0;     // the last booking's
    int coins = 0;     // every booking of the street together
    int experience = 0;
    bool operator==(const FinishedGameReplay&) const = default;
};

// Hands each finished street game to whoever sends it on. The frame loop records every
// street game and gives the recorder; the street says when it has booked; the listener (the
// score service's client) hears of each one, right after the booking, inside that frame.
class FinishedGames {
public:
    using Recorder = std::function<std::optional<FinishedGameReplay>()>;
    using Listener = std::function<void(const FinishedGameReplay&)>;

    // One recorder and one listener; setting replaces, {} removes.
    static void SetRecorder(Recorder recorder);
    static void SetListener(Listener listener);

    // The street calls it right after each booking of a result.
    static void GameBooked();
    // The last one this run, none before the first booking.
    static const std::optional<FinishedGameReplay>& Last();
};
